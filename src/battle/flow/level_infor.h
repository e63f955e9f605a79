// One row of the table of levels.
#pragma once

#include <string>
#include <vector>

#include "enemies/enemy_types.h"

namespace battle {

enum class ChapterType {
  普通关卡,  // normal
  Boss关卡,  // boss
  飞机关卡,  // plane
  金猪关卡,  // gold pig
  无尽关卡,  // endless
  狙击关卡,  // sniper
};

enum class ChapterGoalType {
  指定目标,  // named target
  时间限制,  // time limit
  复活次数,  // revive count
  剩余血量,  // remaining health
  指定波次,  // named wave
  连击次数,  // combo count
  杀怪数量,  // kill count
};

struct EnemyGoal {
  enemies::MonsterId enmeyType{};
  int enemyMount = 0;  // how many to kill
  std::string task;    // shown to the player
};

// Only `enemyGoal` decides anything.
struct LevelGoal {
  ChapterGoalType chapterGoalType = ChapterGoalType::指定目标;
  std::vector<EnemyGoal> enemyGoal;
};

struct LevelReward {
  int gold = 0;
  int diamonds = 0;
  int experience = 0;
  int chips = 0;
};

struct LevelInfor {
  std::string chapterName;  // its scene; empty for an index that has no level file
  ChapterType curType = ChapterType::普通关卡;
  float flyChapterHigh = 0;           // plane levels: metres from the route to the eye
  std::vector<LevelGoal> levelGoals;  // sniper levels: reaching any one wins
  int cutTime = 0;                    // sniper and gold-pig levels: seconds

  // For the level choice.
  std::string description;
  std::string difficulty;
  LevelReward reward;
};

}  // namespace battle
