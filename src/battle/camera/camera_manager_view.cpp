// The rig's zoom, and its hints about enemies beside the picture.
#include <algorithm>
#include <limits>

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/guns/player_gun.h"
#include "data/const_data.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"

namespace battle {

using namespace engine;

namespace {

// The two steps are separate because each easing loop below runs at its own pace; both count
// degrees per call, not per second.
constexpr float kZoomStep = 2;        // degrees a step
constexpr float kSniperViewStep = 1;  // degrees a step
constexpr float kUnzoomedLookSpeed = 8;

// False once it has arrived.
bool EaseView(Camera& camera, float goal, float step) {
  camera.fieldOfView = MoveTowards(camera.fieldOfView, goal, step);
  return camera.fieldOfView != goal;
}

// The nearest enemy beside the picture on one side.
struct SideHint {
  bool hasEnemy = false;
  float distance = std::numeric_limits<float>::max();
};

// Judges sideways only, so a point above or below the picture still counts as in view. The depth
// test keeps a point behind the camera from passing on its x alone.
bool IsInView(const Camera& camera, Vec3 worldPos) {
  const Vec3 view = camera.WorldToViewport(worldPos);
  return view.z > 0 && view.x >= 0 && view.x <= 1;
}

// Only the layer of what the ray meets is compared, so another enemy standing in front also makes
// this one count as uncovered.
bool IsUncovered(Vec3 eye, Vec3 worldPos) {
  const auto hit = RayCast(eye, worldPos - eye);
  return hit && hit->collider->object().layer == data::ConstData::EnemyLayer;
}

}  // namespace

// Toggles the zoom. `isViewNear` still holds the old state here, so the gun button returns on the
// way out and hides on the way in; `num` matters only on the way in.
void CameraManager::ChangeView(int num) {
  BattleScreen& screen = *BattleScreen::current;
  const bool hasSecondGun = data::PlayerState()._savePlayers.selectGunIs2 >= 0;
  if (LevelManager::instance->Selected().curType != ChapterType::狙击关卡) {
    screen.ShowChangeGunBtn(isViewNear && hasSecondGun);
  }
  if (!isViewNear) return SliderChangView(num);
  screen.crossStarMoveSpeed = kUnzoomedLookSpeed;
  ZoomTo(kNormalView, false);
}

// `num` must not be zero, and ZoomTo takes an int, so a fraction of a degree is dropped.
void CameraManager::SliderChangView(int num) { ZoomTo(kNormalView / num, true); }

void CameraManager::LeaveRifleScope() {
  // ChangeView toggles, so without the `isViewNear` test this would zoom in; the 2 is unused on
  // the way out.
  if (isViewNear && playerGun->Holds(data::GameGunType::步枪)) ChangeView(2);
}

void CameraManager::ZoomTo(int fieldOfView, bool isNear) {
  changeViewGoal = static_cast<float>(fieldOfView);
  isViewNear = isNear;
  isInChangeView = true;
  playerGun->ChangeView(isNear);
  if (playerGun->Holds(data::GameGunType::步枪)) BattleScreen::current->ShowJuJi(isNear);
}

void CameraManager::MoreFarView(float value) {
  if (value == LastTimeViewValue) return;
  LastTimeViewValue = value;
  IsOpenSniper = true;
  SniperGoalOfView = value == 0.5f ? 15 : value == 1 ? 1 : 30;
}

void CameraManager::CheckChangeView() {
  if (isInChangeView) isInChangeView = EaseView(*mainCameraTf, changeViewGoal, kZoomStep);
}

void CameraManager::SetSniperView() {
  if (IsOpenSniper) IsOpenSniper = EaseView(*mainCameraTf, SniperGoalOfView, kSniperViewStep);
}

void CameraManager::CheckEnemyInLeftOrRight() const {
  if (!BattleScreen::current) return;
  const Vec3 eye = object().Position();
  SideHint left, right;
  for (const auto& enemy : LevelManager::instance->LevelEnemys) {
    if (!enemy || enemy->isWillDead || !enemy->isAttackPlay || !enemy->headPoint) continue;
    const Vec3 head = enemy->headPoint->Position();
    // The sign gives the side, negative being left. An enemy exactly in line with the rig belongs
    // to neither.
    const float across = glm::dot(object().Right(), head - eye);
    if (across == 0 || IsInView(*mainCameraTf, head)) continue;
    // With uncovered enemies on the left at distances 12, 20 and 8, the second costs no ray and
    // the third replaces 12 with 8.
    SideHint& side = across < 0 ? left : right;
    const float distance = Distance(head, mainCameraTf->object().Position());
    // The ray is the dear part: spared when this enemy could not change the hint.
    if ((side.hasEnemy && side.distance <= distance) || !IsUncovered(eye, head)) continue;
    side = {true, std::min(side.distance, distance)};
  }
  // A side without an enemy still passes the largest float, so its distance means something only
  // when its flag is set.
  BattleScreen::current->CheckEnemyleftOrRight(left.hasEnemy, right.hasEnemy, left.distance, right.distance);
}

}  // namespace battle
