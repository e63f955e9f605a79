// Keeps the boss on its object going: he makes his entrance, and then sets off again from each route point
// that stops him. He stands still while he is frozen or dying, and faces the player to strike or taunt.
#pragma once

#include "enemies/bosses/boss_enemy.h"

namespace enemies {

class BossMarch : public engine::Component {
 private:
  void OnStart() override;
  void OnLateUpdate() override;  // after the route's triggers, so that his own step never finds him held

  engine::Ref<BossEnemy> boss;
};

}  // namespace enemies
