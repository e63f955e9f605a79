// A projectile that flies at the player or the hostage, and can be shot down.
#pragma once

#include "enemies/effects/arc_flight.h"
#include "engine/scene/template.h"

namespace enemies {

class FlyBullet : public ArcFlight {
 public:
  float MoveSpeed = 5;             // metres a second
  float damage = 0;                // set by whoever spawns it
  engine::Template deadEffectObj;  // may be empty
  bool isClownSword = false;       // it falls away to one side when it ends
  bool isMove = true;
  bool isDead = false;  // it has hit or been shot down

  void SetDamageToPlayer();
  bool SetDead();  // true when this call ended it; from then on shots and grenades pass through it
  void DeadPathMove() { PathMove(true); }

 private:
  void OnEnable() override;
  engine::Routine Shoot();
  void SetShootable(bool isShootable);

  float DistanceToTarget = 0;  // when the flight began
};

// Only a marker.
class FlyZombie : public engine::Component {};

}  // namespace enemies
