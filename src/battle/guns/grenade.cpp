/*
 * Launches a grenade, lets it fly until something stops it, and hurts the enemies round a blast.
 * The muzzle spawns the grenade, which pushes itself off along the camera's view when enabled.
 * Touching an enemy spawns an effect, while a ground-layer object is left to StrikeSurface. The
 * blast reads its damage from the gun controller's `lastGunData` when it is enabled, not from the
 * grenade.
 */
#include "battle/guns/grenade.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/guns/bullet_creat.h"
#include "battle/guns/player_gun.h"
#include "battle/guns/strikes.h"
#include "data/const_data.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "framework/my_tool.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using namespace framework;

void LiudanBulletCreat::CreatBullet() {
  // Without a grenade template nothing happens at all: no flash, and no change to the bullet
  // count.
  if (!LiudanBullet) return;
  ResourcePool::Instance().Spawn(LiudanBullet, ApparentPosition(*BulletCreatPos));
  if (fireEffect) fireEffect->SetActive(true);
  GunController().SetBulletNum(false, -1);
}

void LiudanFire::OnEnable() {
  IsCollision = false;
  const Object& rig = CameraManager::instance->object();
  object().SetRotation(rig.Rotation());
  object().Get<RigidBody>()->AddImpulse(rig.Forward() * throwForce);
  const auto remove = [this] { object().Destroy(); };
  MyTool::SetCoroutine(*this, remove, life);
}

void LiudanFire::OnTriggerEnter(Collider& other) {
  if (IsCollision || !CameraManager::instance) return;
  // A contact that Strike refuses leaves the flag false and the grenade flying. After an accepted
  // one the flag turns away further contacts, so a grenade goes off once.
  IsCollision = Strike(other.object());
  if (IsCollision) object().Destroy();
}

bool LiudanFire::Strike(Object& struck) const {
  const Vec3 point = object().Position();
  if (struck.layer == data::ConstData::EnemyLayer) {
    ResourcePool::Instance().Spawn(GameManager::instance->LiudanbulletHoleEffect, point);
    return true;
  }
  return struck.layer == data::ConstData::GroundLayer &&
         StrikeSurface(struck,
                       {.point = point, .damage = GunController().lastGunData.damage, .isGrenade = true});
}

void Liudan_Radiums::SetEnemyHurt() const {
  SoundManager::self->SetEffectAC(SoundManager::self->liudanBoom);
  const data::Gun_Data& gun = GunController().lastGunData;
  const Vec3 centre = object().Position();
  // A copy, because a killed enemy may drop out of the level's list during the loop.
  const LevelManager::EnemyList listed = LevelManager::instance->LevelEnemys;
  for (auto enemy = listed.rbegin(); enemy != listed.rend(); ++enemy) {
    // The limit itself is outside: at a radius of 3, an enemy at 2.9 metres is hurt and one at
    // exactly 3 is not. Within it damage does not fall off with distance.
    if (!*enemy || Distance((*enemy)->Position(), centre) >= data::PlayerState().Liudan_DamageRadiums)
      continue;
    AttackParam ap{.gunType = data::GameGunType::散弹枪,
                   .damage = static_cast<float>(gun.damage),
                   .shieldDamage = gun.shieldDamage,
                   .hitPoint = centre};
    (*enemy)->ReceiveAttack(ap);
  }
}

}  // namespace battle
