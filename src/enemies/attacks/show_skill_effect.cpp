/*
 * Places effects and projectiles for a role, with a separate delay for each entry. Enabling resets
 * the countdowns and fires entries without a delay at once; `OnUpdate` runs down the rest, and
 * both paths end in `SetSpawn`. That takes its place from `PointOf` and hands a thrown `FlyBullet`
 * the attack value of its enemy.
 */
#include "enemies/attacks/show_skill_effect.h"

#include "battle/flow/player.h"
#include "data/config_records.h"
#include "data/const_data.h"
#include "enemies/attacks/fly_bullet.h"
#include "enemies/enemy.h"
#include "enemies/helpers.h"
#include "engine/physics/physics.h"

namespace enemies {

using namespace engine;

void ShowSkillEffect::OnEnable() {
  for (int i = 0; i < std::ssize(spawns); ++i) {
    spawns[i].curDelayTime = spawns[i].delayTime;
    if (spawns[i].delayTime <= 0) SetSpawn(spawns, i);
  }
  roleBase->SetObjInRole(object());
}

void ShowSkillEffect::OnUpdate() {
  for (int i = 0; i < std::ssize(spawns); ++i) {
    float& delay = spawns[i].curDelayTime;
    // An entry at or below 0 has already fired, so it goes off once per enabling.
    if (delay <= 0) continue;
    delay -= Time::Delta();
    if (delay <= 0) SetSpawn(spawns, i);
  }
}

void ShowSkillEffect::SetSpawn(const std::vector<Spawn>& entries, int index) {
  const Spawn& spawn = entries.at(index);
  const Vec3 point = PointOf(spawn);
  const Quat rotation = spawn.isChangeRotate ? roleBase->object().Rotation() : kNoRotation;
  for (const EffectNeedShow& effect : spawn.EffectNeedShows) {
    if (effect.isAlreadCreatWithRoleBase) {
      Show(effect.effectTF);
      roleBase->SetObjInRole(*effect.effectTF);
    } else if (Object* spawned = SpawnEffect(effect.Obj, point, rotation)) {
      auto* projectile = spawned->Get<FlyBullet>();
      const Ref<Enemy> thrower = roleBase.As<Enemy>();
      if (projectile && thrower) projectile->damage = static_cast<float>(thrower->Row().atk);
    }
  }
}

Vec3 ShowSkillEffect::PointOf(const Spawn& spawn) const {
  // A `Target` entry needs `target` set, unless the role is the player, for whom the base is the
  // origin.
  Vec3 base = spawn.startPoint == CreatPoint::Target ? getTargetPosition() : roleBase->Position();
  if (spawn.isOnGround) {
    const auto ground = RayCast(roleBase->Position(), -kUp, 100, data::ConstData::GroundLayerMask);
    if (ground) base = ground->point;
  }
  // The offset turns with the role and grows with this object's x scale: 2 along an axis at scale
  // 1.5 becomes 3.
  return base + roleBase->object().Rotation() * (spawn.addPointLocalV3 * object().WorldScale().x);
}

Vec3 ShowSkillEffect::getTargetPosition() const {
  return roleBase->object().Get<battle::Player>() ? kZero : target->Position();
}

void ShowSkillEffect::SetCheckSkilled() {
  curFireTime -= Time::Delta();
  if (curFireTime <= 0) object().SetActive(false);
}

}  // namespace enemies
