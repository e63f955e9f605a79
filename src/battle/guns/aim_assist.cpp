#include "battle/guns/aim_assist.h"

#include <utility>

#include "battle/camera/camera_manager.h"
#include "data/const_data.h"
#include "enemies/role_base.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace battle {

using namespace engine;
using data::ConstData;

namespace {

constexpr float kProbeLength = 0.5f;  // metres
constexpr float kReach = 1000;
constexpr float kSwingSeconds = 0.2f;
constexpr float kRestSeconds = 2;
constexpr LayerMask kCover = ~(ConstData::EnemyLayerMask | ConstData::PlayerLayerMask);

}  // namespace

void AimAssist::CheckShootEnemy(float radius) {
  const bool isFound = CameraManager::instance->isCheckShootEnemy = FindEnemy(radius);
  if (!std::exchange(isInEnemy, isFound) && isFound) SetStartAutoMove();
}

bool AimAssist::FindEnemy(float radius) {
  const Object& rig = CameraManager::instance->object();
  const Vec3 eye = rig.Position(), aim = rig.Forward();
  for (const Hit& hit :
       CapsuleCastAll(eye, eye + aim * kProbeLength, radius, aim, kReach, ConstData::EnemyLayerMask)) {
    if (LineCast(eye, hit.point, kCover)) continue;
    // The dog ally takes shots as an enemy does, but must not draw the player's aim onto itself.
    const auto* role = hit.object->Get<enemies::RoleBase>();
    if (role && role->curRoleType == enemies::RoleType::GoodDog) continue;
    // What has no head, such as a clown's ball, draws the view to where it was met.
    adsorbPos = role && role->headPoint ? role->headPoint->Position() : hit.point;
    return true;
  }
  return false;
}

void AimAssist::SetStartAutoMove() {
  if (!std::exchange(isDoLookOver, false)) return;
  startMoveTime = kRestSeconds;
  swing = Tween::LookAt(CameraManager::instance->object(), adsorbPos, kSwingSeconds);
}

void AimAssist::CoolDown() {
  if (isDoLookOver || swing.IsAlive()) return;
  startMoveTime -= Time::Delta();
  isDoLookOver = startMoveTime <= 0;
}

}  // namespace battle
