/*
 * Plays a scripted camera shot while the battle camera's `tremblingTf` can be switched off. Each
 * update checks whether the shot is through; EndShot then restores that object, points the camera
 * at the player's head and lets the player go on. In the plane level it also releases the scenery
 * plane, which flies to its target and destroys itself.
 */
#include "battle/flow/camera_event.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/core/log.h"

namespace battle {

using namespace engine;

namespace {

constexpr float kPlaneSpeed = 8;       // metres a second
constexpr float kPlaneArrival = 0.1f;  // metres

int Level() { return data::PlayerState().curSelectChapterI; }

bool IsSeenTowerShot() { return Level() == kTowerShotLevel && data::DataManager::GetElectricTeach() != 0; }

}  // namespace

void GameCameraEvent::OnEnable() {
  Log::Info("kaishi");
  if (Level() == kPlaneShotLevel) curAnimator->object().SetActive(true);
  if (Level() == kPlaneShotLevel || IsSeenTowerShot()) {
    curAnimator->Play(kState);
    CameraManager::instance->tremblingTf->SetActive(false);
  }
}

void GameCameraEvent::OnUpdate() {
  if (Level() != kPlaneShotLevel && Level() != kTowerShotLevel) return;
  const StateInfo animaInfo = curAnimator->CurrentState();
  // The state's name is tested too, so that another state that has played through does not end the
  // shot. A tower shot already seen ends at the first update.
  if (IsSeenTowerShot() || (animaInfo.IsName(kState) && animaInfo.PlayedThrough())) EndShot();
}

void GameCameraEvent::EndShot() {
  if (Level() == kTowerShotLevel) data::DataManager::SetElectric();
  object().SetActive(false);
  Player::instance->isStopDoEvent = false;
  curAnimator->object().SetActive(false);
  CameraManager::instance->tremblingTf->SetActive(true);
  CameraManager::instance->SetFollowTarget(*Player::instance->headPoint);
  if (Level() == kPlaneShotLevel && firstChapterPlane)
    firstChapterPlane->Get<ScenePlaneMove>()->iscanMove = true;
}

void ScenePlaneMove::OnUpdate() {
  if (!iscanMove) return;
  if (Distance(object().Position(), targetTf->Position()) <= kPlaneArrival) {
    object().Destroy();
  } else {
    object().SetPosition(MoveTowards(object().Position(), targetTf->Position(), kPlaneSpeed * Time::Delta()));
  }
}

void ElectricCameraMove::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Log::Info("镜头移动");  // camera move
}

}  // namespace battle
