#include "playtest/bot.h"

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/guns/player_gun.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/queries.h"
#include "framework/time_scale.h"
#include "hud/skill_slider.h"
#include "playtest/finding.h"

namespace playtest {

using namespace battle;
using namespace engine;

namespace {

constexpr int kAimFinger = 1, kButtonFinger = 2;

// In steps.
constexpr int kReaction = 18;
constexpr int kThinkEvery = 6;
constexpr int kWobbleEvery = 24;
constexpr int kLongestBurst = 40;  // then it lets go, and the spread starts anew
constexpr int kTapGap = 30;

constexpr float kTurnSpeed = 140;   // degrees a second, at most
constexpr float kTurnShare = 0.2f;  // of the way left that it turns in a step
constexpr float kAimError = 2.0f;   // degrees, at most, without a scope
constexpr float kFireSlack = 0.6f;  // degrees beside the target at which it still fires
constexpr float kNormalView = 60;   // degrees
constexpr int kSkillThreat = 3;

const Box2 kAimArea{{0.22f, 0.3f}, {0.72f, 0.8f}};  // fractions of the screen

constexpr const char* kFire = "FightBtn";
constexpr const char* kReload = "ChangeBullit";
constexpr const char* kSkill = "skillBtn";
constexpr const char* kScope = "miaozun";

bool IsSkillReady() {
  return hud::SkillSlider::instance && hud::SkillSlider::instance->skillSliderImg->fillAmount >= 1;
}

// Yaw to the right and pitch downwards.
Vec2 Bearing(Vec3 direction) {
  return glm::degrees(
      Vec2(std::atan2(direction.x, direction.z), std::atan2(-direction.y, glm::length(Flat(direction)))));
}

}  // namespace

Bot::~Bot() {
  Release();
  LiftAimFinger();
}

void Bot::Play() {
  ++step;
  if (!Player::instance || !BattleScreen::current) return;
  if (buttonFinger && (pressed != kFire || step - pressedAt > kLongestBurst)) return Release();
  if (framework::TimeScale::GetCurIsPause()) return FollowHint();
  Think();
  WorkControls(Aim());
}

void Bot::Think() {
  if (target && !target->IsThere()) target.reset();
  if (step % kWobbleEvery == 0) aimError = Vec2(random.InSphere()) * kAimError;
  if (step % kThinkEvery != 0) return;
  const std::optional<Target> chosen = ChooseTarget(target);
  if (chosen && (!target || chosen->owner != target->owner)) reactsAt = step + kReaction;
  target = chosen;
}

bool Bot::Aim() {
  if (LevelManager::instance->isLockEnemy) return true;  // the camera aims by itself
  if (!target || step < reactsAt) return false;

  const CameraManager& rig = *CameraManager::instance;
  const float zoom = rig.mainCameraTf->fieldOfView / kNormalView;
  const Vec3 toTarget = target->Point() - rig.object().Position();
  const Vec2 goal = Bearing(toTarget) + aimError * zoom, now = Bearing(rig.object().Forward());
  const Vec2 off{DeltaAngle(now.x, goal.x), goal.y - now.y};

  const float most = kTurnSpeed * Time::kStep;
  const Vec2 turn = off * kTurnShare;
  Turn(glm::length(turn) > most ? glm::normalize(turn) * most : turn);
  const float size = glm::degrees(std::atan2(target->Radius(), glm::length(toTarget)));
  return glm::length(off) < size + kFireSlack * zoom;
}

void Bot::Turn(Vec2 degrees) {
  if (!aimFinger) {
    aimFinger = kAimArea.Center() * Screen::Size();
    return Input::FeedFingerDown(kAimFinger, *aimFinger);
  }
  if (!kAimArea.Contains(*aimFinger / Screen::Size())) return LiftAimFinger();
  const float degreesPerPixel = Time::kStep * BattleScreen::current->crossStarMoveSpeed;
  *aimFinger += degrees * Vec2(1, -2) / degreesPerPixel;  // pitch answers half as fast
  Input::FeedFingerMove(kAimFinger, *aimFinger);
}

void Bot::WorkControls(bool isOnTarget) {
  if (buttonFinger) {
    if (!isOnTarget) Release();
    return;
  }
  const PlayerGun& gun = *CameraManager::instance->playerGun;
  if (gun.curGunProperty && step >= nextTapAt) {
    const bool isHalfEmpty = gun.curBulletNum * 2 < gun.curGunProperty->gunData.bulletMaxNum;
    const bool wantsScope = IsLevelKind(ChapterType::狙击关卡) && !CameraManager::instance->isViewNear;
    if (step % kThinkEvery == 0 && IsSkillReady() && ThreatInView() >= kSkillThreat && Press(kSkill)) return;
    if (gun.curGunStateType == GunState::Idle && !target && isHalfEmpty && Press(kReload)) return;
    if (gun.curGunStateType == GunState::Idle && target && wantsScope && Press(kScope)) return;
  }
  if (isOnTarget) Press(kFire);
}

// Only the control that a hint points at answers, so it tries them in turn.
void Bot::FollowHint() {
  if (buttonFinger) return Release();
  if (IsShowing("DragObj")) return Turn({1, 0});
  LiftAimFinger();
  if (step < nextTapAt || Press("knowBtn") || !IsShowing("figer")) return;
  constexpr const char* kHinted[] = {kFire, kReload, kSkill};
  Press(kHinted[hintTries++ % std::size(kHinted)]);
  nextTapAt = step + kTapGap;
}

bool Bot::Press(const std::string& control) {
  if (control != kFire) nextTapAt = step + kTapGap;
  const Ref<Object> button = FindVisible(control);
  if (!button || !IsReachable(*button)) return false;
  pressed = control;
  pressedAt = step;
  buttonFinger = ScreenBox(*button).Center();
  Input::FeedFingerDown(kButtonFinger, *buttonFinger);
  return true;
}

void Bot::Release() {
  if (buttonFinger) Input::FeedFingerUp(kButtonFinger, *std::exchange(buttonFinger, {}));
}

void Bot::LiftAimFinger() {
  if (aimFinger) Input::FeedFingerUp(kAimFinger, *std::exchange(aimFinger, {}));
}

}  // namespace playtest
