// The records in which hits are delivered. A receiver may change `damage` and `enemySite` in place, so
// whoever hands one record to several targets fills it afresh for each.
#pragma once

#include "engine/core/math.h"

namespace data {
enum class GameGunType;
}

namespace battle {

// More than any health.
inline constexpr float kKillingDamage = 2147483648.f;

// The body zone of a hit.
enum class EnemySite { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Helmet };

enum class PropType {
  电塔,   // electric tower
  风车,   // windmill
  kNull,  // none
};

// A hit by anything but a trap.
struct AttackParam {
  data::GameGunType gunType{};  // a pistol
  int hitCnt = 0;
  float damage = 0;
  float shieldDamage = 0;  // the share of `damage`, 0 to 1, that goes through a shield
  EnemySite enemySite = EnemySite::Body;
  engine::Vec3 hitPoint{0};
  float showInterval = 0;
  bool isSpecialDead = false;  // also strikes an invincible target

  void SetGunI(data::GameGunType type) { gunType = type; }
  void SetDamage(float value) { damage = value; }
  void SetShieldDamage(float value) { shieldDamage = value; }
  void SetHeadShoot(EnemySite site) { enemySite = site; }
  void SetHitPoint(engine::Vec3 point) { hitPoint = point; }
  void SetShowInterval(float tm) { showInterval = tm; }
  void SetHitCnt(int cnt) { hitCnt = cnt; }
  void SetSpecialDead(bool isT) { isSpecialDead = isT; }
};

// A hit by a trap.
struct PropAttackParam {
  PropType _propType = PropType::kNull;
  float _damage = 0;
  float _shieldDamage = 0;
  EnemySite enemySite = EnemySite::Body;

  void SetPropType(PropType proptype) { _propType = proptype; }
  void SetDamage(float damage) { _damage = damage; }
  void SetShieldDamage(float damage) { _shieldDamage = damage; }
  void SetHeadShoot(EnemySite site) { enemySite = site; }
};

}  // namespace battle
