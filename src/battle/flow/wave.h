// What a wave spawner creates, and when.
#pragma once

#include <vector>

#include "enemies/enemy_types.h"
#include "engine/scene/template.h"

namespace battle {

// Seconds: a wait that only the death of the enemies ends.
inline constexpr float MAX_WAIT_TIME = 1000000;

// One enemy to spawn.
struct EnemyClass {
  engine::Template Obj{};
  float NextTime = 0;  // seconds to the next entry
  engine::Ref<engine::Object> CreatPos{};
  int enemyLevel = 1;
  bool isAttackPlayer = false;  // it takes part in the fight
  enemies::EnemyState enemyComeState{};
  int enemyComeStateI = 0;     // the entrance's variant
  float enemyComeStateTm = 0;  // seconds until the entrance ends
  bool isKeyEnemy = false;     // its death cuts a spawner's wait
  int curWaveI = 0;            // set by the spawner
  engine::Ref<engine::Object> remoteEnemyTarget{};
  bool isHaveHelmet = false;
  bool isSpringEnemy = false;  // it follows the path with the number `pathPointI`
  int pathPointI = 0;
  std::vector<engine::Ref<engine::Object>> clownEnemyPathPoints{};  // a clown's points, or a patrol's
};

// A boss who comes with a wave. He does not count as a fighting enemy.
struct BossClass {
  engine::Template Obj;
  engine::Ref<engine::Object> CreatPos;
  int enemyLevel = 1;
  bool isKeyEnemy = false;
  float firstWaveDelay = 5;  // seconds from his coming to the wave's first entry
  float waveDelay = 10;      // seconds after each cleared wave from then on
};

struct Wave {
  float creatDelayTm = MAX_WAIT_TIME;  // seconds before its first entry
  std::vector<EnemyClass> Enemys;
  std::vector<BossClass> BossEnemys;
};

}  // namespace battle
