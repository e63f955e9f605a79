// Getting into a battle, playing it and measuring it.
#pragma once

#include <string>

#include "playtest/session.h"
#include "playtest/state.h"

namespace playtest {

// From the menus, locked or not, as the level choice would. Returns when the battle has begun.
void EnterLevel(Session& session, int index);

struct FightResult {
  int level = 0;
  std::string result;  // "win", "dead", "lost", "break" or "timeout"
  float seconds = 0;
  int kills = 0;
  float hp = 0;
  float hpMax = 0;  // the hero's maximum health in that fight

  Json AsJson() const;
};

inline constexpr float kLongestFight = 600;  // seconds

// The bot plays until a result panel or a wave break shows.
FightResult Fight(Session& session, float seconds = kLongestFight);

// From now on that many walkers are alive round the player, who takes no harm.
void KeepCrowd(Session& session, int walkers);

// The battle's fields of `State`.
Json BattleState();

// The bot plays with every step drawn and timed.
Json Bench(Session& session, float seconds);

}  // namespace playtest
