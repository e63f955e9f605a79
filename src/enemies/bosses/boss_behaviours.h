// The behaviour on the boss's hurt states.
#pragma once

#include "enemies/state_behaviours.h"

namespace enemies {

// It always ends in idle, which his hurt stay waits for; a walker's would send him on his way.
class AnimationBossHurt : public Recording<EnemyState::受伤> {
  void Finish() override { curEnemy->ChangerEnemyState(EnemyState::待机); }
};

}  // namespace enemies
