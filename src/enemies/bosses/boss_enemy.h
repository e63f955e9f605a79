// An enemy with health segments, who follows a path and is the player's current boss.
#pragma once

#include "enemies/enemy.h"

namespace enemies {

class BossEnemy : public Enemy {
 public:
  bool isVoilent = false;
  float violentSpeedAdd = 1;  // in the violent mode, route points multiply their speed by this
};

}  // namespace enemies
