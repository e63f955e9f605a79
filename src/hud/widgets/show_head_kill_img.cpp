/*
 * Runs the banner of a streak: the first kill spins the picture, and each new count pops. OnUpdate
 * ends the streak after durationTime without a new count, or on a hurt. The kill count and the
 * hurt flag live in GamePanel, and both routines set isCanBack, which lets a hurt take effect.
 */
#include "hud/widgets/show_head_kill_img.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "hud/game_panel.h"

namespace hud {

using namespace engine;

void ShowHeadKillImg::OnCreate() {
  // The rest pose is read once, before the tweens change it; later resets return to it.
  curHeadKillMgRotate = headKilliMg->LocalEuler();
  curkillNumScale = killNumberObjTranPra->LocalScale();
  Tween::Scale(object(), 1.1f, 0.5f).Unscaled().Loops(Tween::kForever, LoopKind::kBackAndForth);
}

void ShowHeadKillImg::OnEnable() {
  lastTimer = 0;
  Tween::KillAll(*headKilliMg);
  headKilliMg->SetLocalPose(headKilliMg->LocalPosition(), Euler(curHeadKillMgRotate), kOne);
}

void ShowHeadKillImg::ShowHeadKillMgDoThisng() {
  // Only the kill that brings the count to 1 spins the picture. SetBackHeadKillMg zeroes the
  // count, so the next streak spins again.
  if (++GamePanel::instance->killnum == 1) Start(SpinPicture());
}

Routine ShowHeadKillImg::SpinPicture() {
  constexpr int kSpins = 3;
  constexpr float kDipSeconds = 0.05f;
  Tween::Scale(*headKilliMg, headKillMgScale, doScaleTime).Unscaled();
  Tween::LocalRotate(*headKilliMg, curHeadKillMgRotate + headKillMgRotate, doRotateTime, Turn::kFullAngle)
      .With(Ease::kLinear)
      .Loops(kSpins)
      .Unscaled();
  co_await RealSeconds(kSpins * doRotateTime);
  Tween::Scale(*headKilliMg, 0.5f, kDipSeconds).Loops(2, LoopKind::kBackAndForth);
  // The dip goes down and back, 0.1 seconds in all, in scaled time like its tween.
  co_await Seconds(2 * kDipSeconds);
  isCanBack = true;
}

void ShowHeadKillImg::SetShowKillNum(int count, const framework::DigitSprites& digits) {
  lastTimer = 0;
  killNumbers.digits = digits;
  killNumbers.Show(count);
  Start(PopCount());
}

Routine ShowHeadKillImg::PopCount() {
  const std::array scales{killNumScale, curkillNumScale};
  for (const Vec3& scale : scales) {
    Tween::Scale(*killNumberObjTranPra, scale, killNumScaleTime).With(Ease::kOutBack).Unscaled();
    co_await RealSeconds(killNumScaleTime);
  }
  isCanBack = true;
}

void ShowHeadKillImg::OnUpdate() {
  lastTimer += Time::Delta();
  bool& roleIsHurt = GamePanel::instance->roleIsHurt;
  // A hurt during the first animation is kept: roleIsHurt is not cleared here until isCanBack is
  // set, and then it ends the streak.
  const bool isBroken = roleIsHurt && isCanBack;
  if (isBroken) roleIsHurt = isCanBack = false;
  if (isBroken || lastTimer >= durationTime) SetBackHeadKillMg();
}

void ShowHeadKillImg::SetBackHeadKillMg() {
  GamePanel::instance->killnum = 0;
  killNumbers.Hide();
  Tween::KillAll(*killNumberObjTranPra);
  killNumberObjTranPra->SetLocalScale(curkillNumScale);
  object().SetActive(false);
}

}  // namespace hud
