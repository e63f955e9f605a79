/*
 * Flies a projectile to a point fixed at the moment it is enabled, and deals its damage on arrival
 * without looking where the victim is by then. The combat mode picks both the point and the
 * victim. `Shoot` advances it frame by frame until it arrives or `isDead` is set, and a hit also
 * ends in `SetDead`, which acts on its first call alone.
 */
#include "enemies/attacks/fly_bullet.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "enemies/helpers.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace enemies {

using namespace battle;
using namespace engine;

namespace {

constexpr float kLoft = 10;           // degrees above the straight line, at the start
constexpr float kHitDistance = 0.5f;  // metres

bool IsMode(CombatMode mode) { return LevelManager::instance->curCombatMode == mode; }
bool IsAtHostage() { return IsMode(CombatMode::人质模式) && Hostage::Instance; }

}  // namespace

void FlyBullet::OnEnable() {
  // `SetDead` leaves these flags and the colliders off, so an object shown again needs them
  // restored before it flies.
  isDead = false;
  isMove = true;
  SetShootable(true);
  if (IsAtHostage()) tarPos = Hostage::Instance->object().Position();
  if (IsMode(CombatMode::普通模式)) tarPos = CameraManager::instance->object().Position();
  DistanceToTarget = Distance(object().Position(), tarPos);
  Start(Shoot());
}

Routine FlyBullet::Shoot() {
  co_await EndOfStep();  // its thrower has yet to set `damage`
  while (isMove && !isDead) {
    const float left = Distance(object().Position(), tarPos);
    object().LookAt(tarPos);
    // The lift shrinks with the distance left: 10 degrees at the start, 5 halfway, near 0 at the
    // end, which bends the path down onto the target.
    object().Rotate({-kLoft * (left < DistanceToTarget ? left / DistanceToTarget : 1), 0, 0});
    if (left < kHitDistance) {
      isMove = false;
      SetDamageToPlayer();
      co_return;
    }
    // Capping the step at the distance left stops a long frame from carrying it past the target.
    object().Translate(kForward * std::min(MoveSpeed * Time::Delta(), left));
    co_await NextStep();
  }
}

void FlyBullet::SetDamageToPlayer() {
  AttackParam hit{.damage = damage};
  if (IsAtHostage()) Hostage::Instance->ReceiveAttack(hit);
  if (IsMode(CombatMode::普通模式)) Player::instance->ReceiveAttack(hit);
  SetDead();
}

bool FlyBullet::SetDead() {
  if (std::exchange(isDead, true)) return false;
  SetShootable(false);
  SpawnEffect(deadEffectObj, object().Position());
  Tween::KillAll(object());
  if (!isClownSword) {
    object().SetActive(false);
    return true;
  }
  const auto metres = static_cast<float>(Random::Range(3, 6));
  // `Shoot` leaves its loop on `isDead`, so this new goal to one side serves the fall alone.
  tarPos = object().Position() + object().Right() * (CoinToss() ? -metres : metres);
  DeadPathMove();
  return true;
}

// A spent sword still falls away in sight, but is no more than a look.
void FlyBullet::SetShootable(bool isShootable) {
  for (const auto& shape : object().GetAllInChildren<Collider>(Among::kAll)) shape->SetEnabled(isShootable);
}

}  // namespace enemies
