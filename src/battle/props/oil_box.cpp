/*
 * Blows a barrel up, whether a shot, the end of a throw or a linked barrel sets it off. These ways
 * meet in `SetDamageToRole`, which marks the barrel dead, passes the explosion on, blasts nearby
 * enemies and then hides the object. A thrown barrel is first detached from its carrier, then
 * flies to where the player's eye was, and explodes on landing.
 */
#include "battle/props/oil_box.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/player.h"
#include "battle/props/blast.h"
#include "enemies/effects/arc_flight.h"
#include "enemies/enemy.h"
#include "framework/effects/motions.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using framework::SoundManager;

namespace {

Vec3 Eye() { return CameraManager::instance->object().Position(); }

}  // namespace

void OilBox::ReceiveAttack(int /*damage*/) {
  if (!isDead) SetDamageToRole();
}

void OilBox::SetDamageToRole() {
  // Set before the links are followed: when two barrels name each other, the second finds the
  // first dead and the recursion ends.
  isDead = true;
  if (isMoveOilBox) {
    HitCarrierOrPlayer();
  } else {
    for (const auto& linked : relationOilBox) {
      if (linked && !linked->isDead) linked->SetDamageToRole();
    }
  }
  BlastEnemies(object().Position(), damageRadius);
  SetDead();
}

// While the barrel still hangs under an enemy, that enemy takes the hit. After a throw it has no
// such parent, so the player is hit instead if his eye is within `damageRadius` at that moment.
void OilBox::HitCarrierOrPlayer() {
  if (auto* carrier = object().GetInParents<enemies::Enemy>()) {
    AttackParam ap{.damage = kKillingDamage, .isSpecialDead = true};
    if (!carrier->isDead) carrier->ReceiveAttack(ap);
  } else if (Distance(object().Position(), Eye()) <= damageRadius) {
    AttackParam ap{.damage = 1};
    Player::instance->ReceiveAttack(ap);
  }
}

void OilBox::SetDead() {
  // Stops a throw in flight, whose completion would call `SetDamageToRole` again without a test of
  // `isDead`.
  Tween::KillAll(object());
  object().SetActive(false);
  framework::ResourcePool::Instance().Spawn(DeadEffect, object().Position());
  SoundManager::self->SetEffectAC(SoundManager::self->oilBoxDeadAudioClip);
  SoundManager::self->SetPlayPlayerSpeak(SoundManager::self->oilBoxDeadPlayerAc);
  CameraManager::instance->CameraShake(CameraShakeType::VerticalShark, 0.04f, 0.035f, 0.05f, 0.02f);
}

void OilBox::SetMove() {
  if (isDead) return;  // shot in the carrier's hands
  tarPos = Eye();
  rotateTf->Get<framework::DoRotate>()->SetEnabled(true);
  PathMove();
}

void OilBox::PathMove() {
  enemies::FlyInArc(object(), tarPos, MoveDistanceY, MoveTm, 0.5f).OnComplete([this] { SetDamageToRole(); });
}

void SetOliBoxMove::OnEnable() {
  // Detached first, so that the flight does not follow the carrier and the explosion does not
  // count him as holding it.
  oilBox->object().SetParent(nullptr);
  oilBox->SetMove();
}

}  // namespace battle
