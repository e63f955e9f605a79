// The grenade launcher's muzzle, its grenade and the grenade's blast. "Liudan" is a grenade.
#pragma once

#include "engine/scene/template.h"

namespace battle {

// The muzzle. It sits beside the gun's `shootSkill`.
class LiudanBulletCreat : public engine::Component {
 public:
  engine::Template LiudanBullet;
  engine::Ref<engine::Object> BulletCreatPos;
  engine::Ref<engine::Object> fireEffect;  // the muzzle flash, which hides itself

  void CreatBullet();
};

// Flies along the view until it touches an enemy, scenery or a prop.
class LiudanFire : public engine::Component {
 public:
  float throwForce = 0;  // newton seconds
  float life = 6;        // seconds after which one that has met nothing is removed

 private:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  bool Strike(engine::Object& struck) const;  // false when it flies on

  bool IsCollision = false;
};

// Hurts the enemies round it each time it is shown.
class Liudan_Radiums : public engine::Component {
 public:
  void SetEnemyHurt() const;

 private:
  void OnEnable() override { SetEnemyHurt(); }
};

}  // namespace battle
