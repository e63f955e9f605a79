// An oil barrel, which blows up when it is shot. It stands in the level, or an enemy carries and throws it.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace battle {

class OilBox : public engine::Component {
 public:
  engine::Template DeadEffect;
  float MoveTm = 1.5f;                              // seconds that a throw takes
  float MoveDistanceY = 2;                          // metres that it rises
  bool isMoveOilBox = false;                        // an enemy carries and throws it
  engine::Ref<engine::Object> rotateTf;             // has the `DoRotate` that a throw switches on
  float damageRadius = 5;                           // metres
  bool isDead = false;                              // it has exploded
  std::vector<engine::Ref<OilBox>> relationOilBox;  // these blow up with it

  void ReceiveAttack(int damage);  // any shot will do
  void SetDamageToRole();          // the explosion
  void SetDead();

  // Throws it at the place where the player's eye is now.
  void SetMove();
  void PathMove();

 private:
  void OnEnable() override { isDead = false; }
  void HitCarrierOrPlayer();

  engine::Vec3 tarPos{0};
};

// Showing its object takes the barrel out of its carrier's hands and throws it.
class SetOliBoxMove : public engine::Component {
 public:
  engine::Ref<OilBox> oilBox;

 private:
  void OnEnable() override;
};

}  // namespace battle
