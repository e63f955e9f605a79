/*
 * Turns a box toward the player when it appears and, when shot, replaces it with one sword at each
 * spawn point.
 */
#include "enemies/clowns/clown_enemy_box.h"

#include "battle/flow/player.h"
#include "enemies/attacks/fly_bullet.h"
#include "enemies/helpers.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace engine;
using battle::Player;
using framework::SoundManager;

void ClownEnemyBox::OnEnable() {
  const Vec3 here = object().Position();
  // The target is taken at the box's own height, so that it turns without tilting.
  if (Player::instance) object().LookAt(here + Flat(Player::instance->Position() - here));
}

void ClownEnemyBox::SetDead() {
  SoundManager::self->SetEffectAC(SoundManager::self->xiaochouBoxHit);
  for (const auto& point : creatPoints) {
    // The damage is written into each sword after it is spawned, so the box's value must be set
    // before it is shot.
    SpawnEffect(clownEnemySowrd, point->Position())->Get<FlyBullet>()->damage = damage;
  }
  SpawnEffect(destroyEffect, object().Position());
  object().SetActive(false);
}

}  // namespace enemies
