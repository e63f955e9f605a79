// The in-battle screen's bars, cross-hair, magazine, arrows and boss board. None changes the battle.
#include "battle/camera/camera_manager.h"
#include "battle/flow/enemy_head_lock.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/hostage_blood.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/queries.h"
#include "framework/pools/pool.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"
#include "hud/held_gun.h"

namespace hud {

using namespace battle;
using namespace engine;

namespace {

constexpr int kEndlessMagazine = 900;  // and more
constexpr float kArrowRange = 40;      // metres at which an arrow has faded away
constexpr float kFaceReach = 0.5f;     // of an arrow's size: how far round a head its face is drawn
constexpr int kClownJLevel = 5, kClownKLevels[] = {16, 31};

// Only the width follows the share, so 30 of 100 draws 0.3 of the full width at full height. The
// lower clamp keeps a blow that takes more than was left from giving a negative width; a share
// above 1 is not cut.
void SetBar(Image& bar, Vec2 fullSize, float share) {
  bar.GetRect().SetSize(fullSize * Vec2(std::max(share, 0.f), 1));
}

// A holder rests at its parent's origin; starting there keeps quick hits from walking it away.
void ShakeHolder(Object& holder, float seconds) {
  // A shake still running would go on moving the holder after the reset below, so it ends first.
  Tween::KillAll(holder);
  holder.SetLocalPosition(kZero);
  Tween::ShakePosition(holder, seconds, {.strength = {0, 10, 0}});
}

// False once the grey bar is the narrower. It takes the height of a full bar.
bool ShrinkGrey(Image& grey, Image& red, Vec2 fullSize, float speed) {
  // Returning before the resize leaves the grey where its last step put it, which can be slightly
  // inside the red. With red at 150, a grey of 151 that loses 3 stops at 148, and the next call
  // answers false.
  const float width = grey.GetRect().Size().x;
  if (width < red.GetRect().Size().x) return false;
  grey.GetRect().SetSize({std::max(0.f, width - Time::Delta() * speed), fullSize.y});
  return true;
}

// An arrow tells of an enemy off the screen; drawn over the face of one on it, it would hide that face.
bool IsOverAFace(const Image& arrow) {
  if (!CameraManager::instance || !CameraManager::instance->mainCameraTf) return false;
  const Camera& camera = *CameraManager::instance->mainCameraTf;
  const Box2 box = ScreenBox(arrow.object());
  // An arrow of 40 by 60 is grown by 20 by 30, so it gives way shortly before it touches the head
  // point, which is a single point and not the whole face.
  const Box2 covered = box.Grown(box.Size() * kFaceReach);
  for (const auto& enemy : LevelManager::instance->LevelEnemys) {
    if (!enemy || enemy->isWillDead || !enemy->headPoint) continue;
    const Vec3 view = camera.WorldToViewport(enemy->headPoint->Position());
    // A point behind the camera can also project into the viewport, so depth is tested first.
    // Viewport coordinates run from 0 to 1 and need the screen's size to compare with the arrow's
    // box.
    if (view.z > 0 && covered.Contains(Vec2(view) * Screen::Size())) return true;
  }
  return false;
}

void ShowArrow(Image& arrow, bool isShown, Color color, float distance) {
  // The face test walks through the level's enemies, so it runs only for an arrow that is wanted.
  isShown = isShown && !IsOverAFace(arrow);
  arrow.object().SetActive(isShown);
  // Opacity falls evenly with distance: 10 metres gives 0.75, 30 gives 0.25, and from 40 on the
  // clamp holds it at 0. The alpha of the given colour is not used.
  if (isShown) arrow.color = {Vec3(color), std::max(0.f, 1 - distance / kArrowRange)};
}

// Switching on an object that is already on does nothing, so it goes off first and whatever starts
// on activation starts again.
void ShowAnew(Object& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

// Runs while the introduction holds the pause, hence the unscaled tweens. The name waits 0.2 s,
// goes to 0.6 in 0.08 s and then to full size in 0.1 s, 0.38 s in all. The callback runs after
// this function has returned, so it holds its own Ref to the name.
void NameBoss(Object& name, Object& message) {
  name.SetActive(true);
  message.SetActive(true);
  Tween::Scale(name, 0.6f, 0.08f).Delay(0.2f).Unscaled().OnComplete([popped = Ref(name)] {
    Tween::Scale(*popped, 1, 0.1f).Unscaled();
  });
}

}  // namespace

// The red bar drops at once, and the flag lets CatchUpGreyBars draw the grey one after it. The
// first argument is the full amount and divides the second, so it must not be zero.
void GamePanel::ShowRoleBlood(float bloodCount, float curRoleBloodCount) {
  SetBar(*RoleBloodRed, kRoleBarSize, curRoleBloodCount / bloodCount);
  bloodCut = true;
  ShakeHolder(*RoleBloodTran, shakeTime);
}

void GamePanel::SetBossBlood(float Hp, float curHp) {
  SetBar(*bossBlood, kBossBarSize, curHp / Hp);
  bossbloodCut = true;
  ShakeHolder(*BossHeadImg, shakeTime);
}

// A flag that has fallen skips its bar until the next hit raises it. A hit during the catch-up
// only moves the red edge further, and the grey carries on from where it is.
void GamePanel::CatchUpGreyBars() {
  bloodCut = bloodCut && ShrinkGrey(*RoleBloodGrey, *RoleBloodRed, kRoleBarSize, cutSpeed);
  bossbloodCut = bossbloodCut && ShrinkGrey(*bossBloodGrey, *bossBlood, kBossBarSize, cutSpeed);
}

// True starts the effect afresh, even when it is still showing; false does not hide it.
void GamePanel::ShowRoleHurt(bool ishurt) {
  if (!ishurt) return;
  roleIsHurt = true;
  ShowAnew(*roleHurt);
}

// Each cross-hair kind needs a picture for every entry of aimPoint, since the two are read by the
// same index.
void GamePanel::ShwoCrossType() {
  if (!HeldGun()) return;
  const GunCrossType& kind = gunCrossTypes.at(static_cast<int>(HeldGun()->crossType));
  for (std::size_t step = 0; step < aimPoint.size(); ++step) {
    aimPoint[step]->object().SetLocalScale(kind.scale);
    aimPoint[step]->sprite = kind.aimPointImg[step];
  }
}

// 1 shows the last step at once, 2 waits for the gun's aim time and steps back down to 0, and 3
// goes from step 1 to step 2. The one cross type excluded here has no steps played.
void GamePanel::ShowAimPoint(int index) {
  if (!HeldGun() || HeldGun()->crossType == CrossType::圆) return;
  if (index == 1) ShowOnlyAimPoint(2);
  if (index == 2) Start(CloseAimPoint());
  if (index == 3) Start(StepAimPoint(1, 2));
}

// A step outside the list hides them all.
void GamePanel::ShowOnlyAimPoint(int step) {
  for (int i = 0; i < std::ssize(aimPoint); ++i) aimPoint[i]->object().SetActive(i == step);
}

Routine GamePanel::CloseAimPoint() {
  co_await Seconds(data::PlayerState()._savePlayers.haveGuns.at(gunI).aimTime);
  co_await StepAimPoint(2, 0);
}

// From 2 to 0 it shows 2 and 1 for aimPointTime each and then leaves 0 on. The last step is set
// after the loop, so equal ends show it without a wait.
Routine GamePanel::StepAimPoint(int from, int to) {
  for (int step = from; step != to; step += from < to ? 1 : -1) {
    ShowOnlyAimPoint(step);
    co_await Seconds(aimPointTime);
  }
  ShowOnlyAimPoint(to);
}

// Old digits are switched off first, which returns them to the pool for the new number to reuse.
// From 900 on the digits stay hidden and wujing stands in for them; below that, three digits are
// enough.
void GamePanel::SetBulletNum(int num) {
  for (const Part& digit : bulletNumTran->Children()) digit->SetActive(false);
  wujing->SetActive(num >= kEndlessMagazine);
  if (num >= kEndlessMagazine) return;
  for (const int digit : framework::DigitsOf(num, 1, 3))
    SpawnDigit(bullteNum, *bulletNumTran, bulletSprite[digit]);
}

Object& GamePanel::SpawnDigit(const Template& digit, Object& holder, const Sprite& picture) {
  Object& copy = GameManager::instance->UIPool->SetSpawn(digit, holder.Position(), kNoRotation, &holder);
  // A reused copy keeps its former place among the children, so it moves to the end to keep the
  // digits in the order they were spawned.
  copy.SetAsLastSibling();
  copy.SetLocalPose(kZero, kNoRotation, kOne);
  copy.Get<Image>()->sprite = picture;
  return copy;
}

void GamePanel::SetCrossPointActive(bool isShow) {
  crossPoint->SetActive(false);
  crossPoint->SetActive(isShow);
}

void GamePanel::CheckEnemyleftOrRight(bool isLeft, bool isRight, float leftDis, float rightDis) {
  ShowArrow(*leftEnemyTip, isLeft, enemyTipColor, leftDis);
  ShowArrow(*rightEnemyTip, isRight, enemyTipColor, rightDis);
}

// The head appears at once, the board a second later. False hides the head alone and does not call
// off an introduction that has begun.
void GamePanel::IsShowBoss(bool flag) {
  BossHeadImg->SetActive(flag);
  if (flag) Start(IntroduceBoss());
}

// The board releases the pause when it hides itself.
Routine GamePanel::IntroduceBoss() {
  constexpr float kSlideSeconds = 0.05f;
  co_await Seconds(1);
  framework::TimeScale::SetPause(true);
  framework::PlayEffect(&framework::SoundManager::bossWarningClip);
  bossBg->SetActive(true);
  Tween::LocalMove(*bossBg, kZero, kSlideSeconds).Unscaled();
  // The pause has stopped game time by now, so this wait must run on real time or the names would
  // never come.
  co_await RealSeconds(kSlideSeconds);

  // Chapter 5 names J, chapters 16 and 31 name K, and on others the board slides in without a
  // name.
  const int level = data::PlayerState().curSelectChapterI;
  if (level == kClownJLevel) NameBoss(*bossnameJ, *bossJmess);
  if (std::ranges::count(kClownKLevels, level)) NameBoss(*bossNameK, *bossKmess);
}

void GamePanel::CreathHstageBlood(Object& hostage) {
  Object& bar = hstageBlood.Instantiate(getGoldNumPar.Get());
  bar.SetPosition(OnCanvas(hostage.Position()));
  bar.Get<HostageBlood>()->SetPostion(hostage);
}

Routine GamePanel::WaitForDestroyBlood(Part obj) {
  co_await Seconds(0.5f);
  // The object may have been destroyed during the half second.
  if (obj) obj->SetActive(false);
}

}  // namespace hud
