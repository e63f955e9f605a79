// The rig's step, and how it follows and turns.
#include "battle/camera/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/guns/player_gun.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "framework/panels/ui_manager.h"

namespace battle {

using namespace engine;

namespace {

constexpr float kLowEndFarPlane = 100;  // metres
constexpr float kLookArea = 0.8f;       // of the screen's width, from the left
constexpr std::size_t kLookFingers = 2;
constexpr float kPitchShare = 0.5f;  // of the look speed
constexpr float kLockSwingSeconds = 0.5f;
constexpr float kTurnBackSpeed = 5;
constexpr float kTurnBackSlack = 5;     // degrees
constexpr float kQuickTurnSpeed = 450;  // degrees a second
constexpr float kDeathSeconds = 1;
constexpr float kDeathRoll = 45;
constexpr float kDeathHeight = -0.4f;

const Object& Body() { return Player::instance->object(); }
bool IsPlayerDead() { return Player::instance && Player::instance->isDead; }
// Pitch counts as well as yaw: with the player facing level, a view straight ahead but tilted by
// 30 degrees is 30 degrees off.
float AngleFromHeading(Quat view) { return Angle(Body().Forward(), view * kForward); }

void OpenPanelAfterDeath() {
  using enum framework::EnumUIType;
  framework::OpenUI(IsLevelKind(ChapterType::无尽关卡) ? LostPanel : RelivePanel);
}

}  // namespace

void CameraManager::OnCreate() {
  instance = this;
  mainCameraTf = object().GetInChildren<Camera>();
  // Kept before a low-end phone shortens the plane, so the full distance is not lost.
  farClipPlaneValue = mainCameraTf->farPlane;
  if (data::PlayerState().isGarbagePhone) mainCameraTf->farPlane = kLowEndFarPlane;
}

void CameraManager::OnUpdate() {
  if (!followTarget) return;
  UpdateSway();
  shake.shakeScreen(*tremblingTf);
  CheckEnemyInLeftOrRight();
  CheckChangeView();
  SetSniperView();
}

void CameraManager::OnLateUpdate() {
  // Also while the view is not his to turn, or it would jump once it is again.
  const Vec2 drag = TakeDrag();
  if (!followTarget || IsPlayerDead()) return;
  Follow();
  // Tested after Follow, so a turn back that ends in this step lets the drag act at once. A lock
  // or a turn back drops the drag and cancels a quick turn, which would otherwise resume
  // afterwards toward an old goal.
  if (LevelManager::instance->isLockEnemy || isRotateToPlayer) {
    isRotateToGoal = false;
  } else {
    TouchLook(drag);
  }
}

void CameraManager::SetFollowTarget(Object& tf) {
  followTarget = tf;
  object().SetPosition(tf.Position());
  object().SetEulerAngles({0, tf.EulerAngles().y, 0});
}

void CameraManager::SetRoleRotate() {
  if (followTarget) isRotateToPlayer = true;
}

void CameraManager::LockEnemy(Vec3 pos) {
  // Until the swing ends, this keeps Follow from pointing the rig straight at the enemy, which
  // would cut the swing short.
  isDoLookOver = false;
  Tween::LookAt(object(), pos, kLockSwingSeconds).OnComplete([this] { isDoLookOver = true; });
}

void CameraManager::AimAt(Vec3 point) {
  object().LookAt(point);
  // Either flag left set would carry the view off the point in the next steps.
  isRotateToPlayer = isRotateToGoal = false;
}

void CameraManager::QuickChangeCamera(bool isLeft) {
  if (isRotateToPlayer || !followTarget) return;
  constexpr float kQuarter = 90, kExactly = 0.01f;
  const float heading = Body().EulerAngles().y;
  const float quarters = DeltaAngle(heading, object().EulerAngles().y) / kQuarter;
  // Counts in quarter turns from the player's heading. With a heading of 30 and a view at 75,
  // `quarters` is 0.5: left gives 0, a goal of 30, and right gives 1, a goal of 120. The small
  // tolerance treats a view just short of a quarter as being on it: from 0.999, right goes to 2
  // and not to 1, which would hardly move.
  const float next = isLeft ? std::ceil(quarters - kExactly) - 1 : std::floor(quarters + kExactly) + 1;
  goalYaw = heading + next * kQuarter;
  isRotateToGoal = true;
}

// A shake ends by setting the view back at rest, so none runs on, or starts, while he lies dead.
void CameraManager::SetPlayerDeadCamera(bool isDead) {
  Object& view = *tremblingTf;
  Tween::KillAll(view);
  shake.Stop();
  if (BattleScreen::current) BattleScreen::current->isCanStop = false;
  playerGun->object().SetActive(!isDead);
  if (isDead) {
    // Saved after the shake has stopped, so that a revival restores the view at rest. A second
    // death with no revival between would save the tilted view.
    DeadBeforeV3 = view.LocalEuler();
    Tween::LocalRotate(view, {0, 0, kDeathRoll}, kDeathSeconds).OnComplete(OpenPanelAfterDeath);
    Tween::LocalMove(view, Axis::kY, kDeathHeight, kDeathSeconds);
  } else {
    view.SetLocalEuler(DeadBeforeV3);
    view.SetLocalPosition(kZero);
    playerGun->StartSwitch(playerGun->oldGunI, false, true);
    playerGun->SetBulletNum(true, 0);
  }
}

void CameraManager::SetFireBullet() { playerGun->SetFireBullet(); }

void CameraManager::PlayRecoil(std::string_view state) {
  mainCameraTf->object().Get<StateMachine>()->Play(state);
}

void CameraManager::CameraShake(CameraShakeType shakeType, float shakeStrength, float Attenuation,
                                float minStrehgth, float dur) {
  if (!IsPlayerDead()) shake.Begin(shakeType, shakeStrength, Attenuation, minStrehgth, dur);
}

void CameraManager::UpdateSway() {
  const Player& player = *Player::instance;
  const bool isStopped =
      player.isStopDoEvent || player.isArriveGoal || isCameraCanTrembling || IsGameState(GameState::Win);
  if (isStopped == isTrembling) return;
  isTrembling = isStopped;
  mainCameraTf->object().Get<StateMachine>()->SetBool("IsMove", !isStopped);
}

void CameraManager::Follow() {
  // Covers a share of the remaining distance: at speed 5, a step of 0.02 s closes a tenth of it.
  object().SetPosition(Lerp(object().Position(), followTarget->Position(), Time::Delta() * followSpeed));
  const LevelManager& level = *LevelManager::instance;
  if (level.isLockEnemy) {
    if (isDoLookOver && level.curLockedEnemy) object().LookAt(level.curLockedEnemy->headPoint->Position());
  } else if (isRotateToPlayer) {
    TurnToPlayer();
  }
}

void CameraManager::TurnToPlayer() {
  const float slack = IsLevelKind(ChapterType::飞机关卡) ? cameraAngleRange : kTurnBackSlack;
  const Quat view = object().Rotation();
  // The slerp only nears its goal, so the turn counts as done within the slack. In a 飞机关卡 level
  // the slack is the whole permitted range, so just a view outside it is brought back.
  isRotateToPlayer = AngleFromHeading(view) > slack;
  if (isRotateToPlayer)
    object().SetRotation(Slerp(view, followTarget->Rotation(), Time::Delta() * kTurnBackSpeed));
}

// Pixels that the looking fingers have moved since the last step. The mouse is a finger too. A finger that
// lands on a button works the button alone, so a thumb that slips off it does not swing the view.
Vec2 CameraManager::TakeDrag() {
  Vec2 drag{0};
  const auto touches = Input::Touches();
  for (const Touch& touch : touches.first(std::min(touches.size(), kLookFingers))) {
    const auto record = touchIndexPos.find(touch.fingerId);
    const bool isLooking =
        touch.position.x < kLookArea * Screen::Size().x && !IsFingerOnCanvas(touch.fingerId);
    // Only the landing decides whether a finger looks. It may then slide out of the look area or
    // over a button and still turn the view, because later steps ask just for its record.
    if (touch.phase == TouchPhase::kBegan && isLooking) {
      touchIndexPos[touch.fingerId] = touch.position;
    } else if (touch.phase == TouchPhase::kBegan || !touch.IsDown()) {
      touchIndexPos.erase(touch.fingerId);
    } else if (record != touchIndexPos.end()) {
      drag += touch.position - std::exchange(record->second, touch.position);
    }
  }
  return drag;
}

void CameraManager::TouchLook(Vec2 drag) {
  const float speed = BattleScreen::current ? BattleScreen::current->crossStarMoveSpeed : 0;
  const Vec2 turn = drag * Time::Delta() * speed;
  const Vec3 now = object().EulerAngles();
  // DeltaAngle makes the angle signed before the clamp: a pitch read as 350 counts as -10, not as
  // far above MaximumX.
  const float pitch = std::clamp(DeltaAngle(0, now.x) - kPitchShare * turn.y, MinimumX, MaximumX);

  float yaw = now.y + turn.x;
  if (isRotateToGoal) {
    // Measured after the drag is added, so the turn still ends on the goal. At 0.02 s a step is at
    // most 9 degrees, and a quarter turn takes about ten steps.
    const float rest = DeltaAngle(yaw, goalYaw), most = kQuickTurnSpeed * Time::Delta();
    yaw += std::clamp(rest, -most, most);
    isRotateToGoal = std::abs(rest) > most;
  }

  // A view that something else has swung out of range may still turn back.
  const Quat turned = Euler({pitch, yaw, 0}), unturned = Euler({pitch, now.y, 0});
  // With a range of 60 and a view already 80 degrees off, a turn to 78 passes and one to 82 does
  // not. The new pitch is applied either way.
  const bool isAllowed = AngleFromHeading(turned) <= std::max(cameraAngleRange, AngleFromHeading(unturned));
  object().SetRotation(isAllowed ? turned : unturned);
  // Otherwise the quick turn would push against the limit in every step.
  if (!isAllowed) isRotateToGoal = false;
}

}  // namespace battle
