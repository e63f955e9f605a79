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
#include "playtest/sight.h"

namespace playtest {

using namespace battle;
using namespace engine;

namespace {

constexpr int kAimFinger = 1, kButtonFinger = 2;

// In steps.
constexpr int kReaction = 18;      // 0.3 s, from noticing a thing to moving on it, reloading or a skill
constexpr int kPartReaction = 15;  // 0.25 s, to move on another part of the same enemy
constexpr int kRegrip = 12;        // 0.2 s, to lift the aiming thumb and put it down again
constexpr int kPressGap = 6;       // 0.1 s, the least between letting go of a button and pressing one again
constexpr int kTapHold = 5;        // 0.08 s, the shortest that a thumb stays down on a button
constexpr int kLetGo = 9;          // 0.15 s, from seeing the cross-hair slip off to letting go of fire
constexpr int kLag = 9;            // how far behind the moving target its eye and hand follow
constexpr int kMemory = 60;        // how long it keeps a target in mind that it no longer sees
constexpr int kThinkEvery = 6;
constexpr int kWobbleEvery = 24;
constexpr int kLongestBurst = 40;  // then it lets go, and the spread starts anew
constexpr int kTapGap = 30;
constexpr int kUnmarkedPatience = 24;  // of firing with no hit marker
constexpr int kUnmarkedPause = 90;
constexpr int kLookRoundAfter = 60;   // with nothing in sight
constexpr int kLookRoundEvery = 180;  // it switches between the horizon and the ground

constexpr float kTurnSpeed = 140;       // degrees a second, at most
constexpr float kTurnShare = 0.2f;      // of the way left that it turns in a step
constexpr float kFirstError = 4.0f;     // degrees, at most, on a new target without a scope
constexpr float kSettleShare = 0.977f;  // of the first error left after a step on the target: half in 0.5 s
constexpr float kSteadyError = 1.0f;    // degrees, at most, without a scope
constexpr float kMisjudgement = 0.2f;   // the most by which it misjudges angles beyond the picture
constexpr float kFireSlack = 0.6f;      // degrees beside the target at which it still fires
constexpr float kNormalView = 60;       // degrees
constexpr float kLookRoundSpeed = 60;   // degrees a second
constexpr float kLookDownPitch = 55;    // degrees
constexpr float kFaintestHint = 0.15f;  // of an arrow's full opacity: fainter ones go unnoticed
constexpr float kCloseHint = 0.85f;     // an arrow as bright as this is an enemy within 6 m
constexpr float kCloseRange = 6;        // metres
constexpr int kSkillThreat = 3;

const Box2 kAimArea{{0.22f, 0.3f}, {0.72f, 0.8f}};  // fractions of the screen

constexpr const char* kFire = "FightBtn";
constexpr const char* kReload = "ChangeBullit";
constexpr const char* kSkill = "skillBtn";
constexpr const char* kScope = "miaozun";

bool IsSkillReady() {
  return hud::SkillSlider::instance && hud::SkillSlider::instance->skillSliderImg->fillAmount >= 1;
}

Vec2 Clamped(Vec2 degrees, float most) {
  return glm::length(degrees) > most ? glm::normalize(degrees) * most : degrees;
}

}  // namespace

Bot::~Bot() {
  Release();
  LiftAimFinger();
}

void Bot::Play() {
  ++step;
  if (!Player::instance || !BattleScreen::current) return;
  eyesight = Eyesight::Now();
  if (buttonFinger && (pressed != kFire || step - pressedAt > kLongestBurst) && LetGo()) return;
  if (framework::TimeScale::GetCurIsPause()) return FollowHint();
  pausedSince = -1;
  WatchHitMarker();
  Think();
  WorkControls(Aim());
}

// Firing on and on with no hit marker, at a target that shrugs its shots off or that it keeps missing,
// it turns to others for a while.
void Bot::WatchHitMarker() {
  if (IsHitMarkerShowing()) markedAt = step;
  const bool isFiring = buttonFinger && pressed == kFire;
  if (!isFiring || !target || step - std::max(pressedAt, markedAt) < kUnmarkedPatience) return;
  unmarked = target->owner;
  unmarkedUntil = step + kUnmarkedPause;
  markedAt = step;
}

void Bot::Think() {
  if (target && (!target->Look() || step - seenAt > kMemory)) target.reset();
  if (nextPart && (!target || nextPart->owner != target->owner || !nextPart->Look())) nextPart.reset();
  if (nextPart && step >= nextPartAt) {
    target = *std::exchange(nextPart, {});
    sightings.clear();
  }
  if (step % kWobbleEvery == 0) steadyError = Vec2(random.InSphere()) * kSteadyError;
  if (step % kThinkEvery == 0) {
    const std::optional<Target> chosen =
        ChooseTarget(target, step < unmarkedUntil ? unmarked.Get() : nullptr, eyesight, glances);
    if (chosen && (!target || chosen->owner != target->owner || chosen->part != target->part))
      Notice(*chosen);
    if (!chosen && target && IsThrown(*target->owner)) target.reset();  // it has stopped coming on
    if (IsHintPressing()) target.reset();
  }
  Track();
}

// An arrow says that an enemy is closer than anything in sight.
bool Bot::IsHintPressing() const {
  return target && SideHint(kCloseHint) != 0 &&
         Distance(target->Point(), CameraManager::instance->object().Position()) > kCloseRange;
}

// A new thing to shoot, or another part of the same: the eye has to find it first. On the same enemy it
// keeps aiming where it was until then.
void Bot::Notice(const Target& chosen) {
  if (target && chosen.owner == target->owner) {
    if (!nextPart || nextPart->part != chosen.part) nextPartAt = step + kPartReaction;
    nextPart = chosen;
    return;
  }
  nextPart.reset();
  reactsAt = step + kReaction;
  settlingError = Vec2(random.InSphere()) * kFirstError;
  misjudgement = 1 + random.Range(-kMisjudgement, kMisjudgement);
  target = chosen;
  sightings.clear();
  seenAt = step;
}

// It follows where the target showed a moment ago; out of sight, the last place it showed.
void Bot::Track() {
  if (!target) return;
  if (target->IsSeen(eyesight)) {
    sightings.push_back(target->Point());
    seenAt = step;
    if (step >= reactsAt) settlingError *= kSettleShare;
  } else if (sightings.size() > 1) {
    sightings.pop_front();
  }
  if (sightings.size() > kLag) sightings.pop_front();
}

bool Bot::Aim() {
  if (LevelManager::instance->isLockEnemy) return true;  // the camera aims by itself
  if (!target || sightings.empty() || step < reactsAt) return Search(), false;

  const CameraManager& rig = *CameraManager::instance;
  const float zoom = rig.mainCameraTf->fieldOfView / kNormalView;
  const Vec3 seen = sightings.front();
  const Vec2 off = OffsetInView(seen, misjudgement) + (settlingError + steadyError) * zoom;
  Turn(Clamped(off * kTurnShare, kTurnSpeed * Time::kStep));
  const float size =
      glm::degrees(std::atan2(target->Radius(), Distance(seen, rig.mainCameraTf->object().Position())));
  return glm::length(off) < size + kFireSlack * zoom;
}

// With nothing to aim at, it turns towards a side hint once it has noticed it. Shown nothing for a while,
// it looks round, sweeping the horizon and the ground below by turns.
void Bot::Search() {
  if (target) {  // it is about to move on one
    idleSince = step;
    return;
  }
  const int side = SideHint(kFaintestHint);
  if (side != hintSide) hintSince = step;
  hintSide = side;
  if (side != 0) {
    if (step - hintSince >= kReaction) Turn({side * kTurnSpeed * Time::kStep, 0});
    return;
  }
  if (step - idleSince < kLookRoundAfter) return;
  const bool isLookingDown = (step - idleSince) / kLookRoundEvery % 2 == 1;
  const Vec3 forward = CameraManager::instance->mainCameraTf->object().Forward();
  const float pitch = glm::degrees(std::asin(-forward.y));  // down, as the horizon shows it
  const float goal = isLookingDown ? kLookDownPitch : 0;
  Turn({kLookRoundSpeed * Time::kStep, std::clamp(goal - pitch, -1.f, 1.f) * kLookRoundSpeed * Time::kStep});
}

void Bot::Turn(Vec2 degrees) {
  if (!aimFinger) {
    if (step - aimLiftedAt < kRegrip) return;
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
    if (isOnTarget) offTargetSince = -1;
    if (!isOnTarget && IsDecided(true, offTargetSince, kLetGo)) LetGo();
    return;
  }
  const PlayerGun& gun = *CameraManager::instance->playerGun;
  if (gun.curGunProperty) {
    const bool isHalfEmpty = gun.curBulletNum * 2 < gun.curGunProperty->gunData.bulletMaxNum;
    const bool isIdle = gun.curGunStateType == GunState::Idle;
    const bool wantsScope = IsLevelKind(ChapterType::狙击关卡) && !CameraManager::instance->isViewNear;
    const bool wantsSkill = IsSkillReady() && ThreatInView(eyesight) >= kSkillThreat;
    const bool isSkillDecided = IsDecided(wantsSkill, skillWantedSince, kReaction);
    const bool isReloadDecided = IsDecided(isIdle && !target && isHalfEmpty, reloadWantedSince, kReaction);
    if (step >= nextTapAt) {
      if (isSkillDecided && Press(kSkill)) return;
      if (isReloadDecided && Press(kReload)) return;
      if (isIdle && target && wantsScope && Press(kScope)) return;
    }
  }
  if (isOnTarget) Press(kFire);
}

// A person sees that the moment has come and then acts, no sooner.
bool Bot::IsDecided(bool wants, long& since, int reaction) const {
  if (!wants)
    since = -1;
  else if (since < 0)
    since = step;
  return wants && step - since >= reaction;
}

// Only the control that a hint points at answers, so it tries them in turn, once it has read the hint.
void Bot::FollowHint() {
  if (buttonFinger) return static_cast<void>(LetGo());
  if (!IsDecided(true, pausedSince, kReaction)) return;
  if (IsShowing("DragObj")) return Turn({1, 0});
  LiftAimFinger();
  if (step < nextTapAt || Press("knowBtn") || !IsShowing("figer")) return;
  constexpr const char* kHinted[] = {kFire, kReload, kSkill};
  Press(kHinted[hintTries++ % std::size(kHinted)]);
  nextTapAt = step + kTapGap;
}

// The thumb that pressed last must have lifted a moment before it presses again, whatever it presses.
bool Bot::Press(const std::string& control) {
  if (step - releasedAt < kPressGap) return false;
  if (control != kFire) nextTapAt = step + kTapGap;
  const Ref<Object> button = FindVisible(control);
  if (!button || !IsReachable(*button)) return false;
  pressed = control;
  pressedAt = step;
  offTargetSince = -1;
  buttonFinger = ScreenBox(*button).Center();
  Input::FeedFingerDown(kButtonFinger, *buttonFinger);
  return true;
}

bool Bot::LetGo() {
  if (!buttonFinger || step - pressedAt < kTapHold) return false;
  Release();
  return true;
}

void Bot::Release() {
  if (!buttonFinger) return;
  Input::FeedFingerUp(kButtonFinger, *std::exchange(buttonFinger, {}));
  releasedAt = step;
}

void Bot::LiftAimFinger() {
  if (!aimFinger) return;
  Input::FeedFingerUp(kAimFinger, *std::exchange(aimFinger, {}));
  aimLiftedAt = step;
}

}  // namespace playtest
