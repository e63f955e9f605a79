// What the traps share. The player sets one off by shooting it, and it then strikes each enemy once.
#pragma once

#include "battle/attack_param.h"
#include "engine/scene/component.h"

namespace enemies {
class Enemy;
}

namespace battle {

// The tag of the one collider by which traps know an enemy.
inline constexpr const char* kTrapTargetTag = "ElectTowerCol";

class TrapProp : public engine::Component {
 public:
  bool IsOpenTrap = false;  // the barrier stands, or the blades spin
};

// The enemy whose trap collider this is, unless a trap has struck it already; otherwise null.
enemies::Enemy* UnstruckEnemy(const engine::Collider& collider);

void StrikeWithTrap(enemies::Enemy& enemy, PropType trap, float damage);

}  // namespace battle
