/*
 * Starts tweens when an object is shown and, in most of these effects, puts the object back when
 * it is hidden. The starting value is read once at creation, so repeated showings do not drift.
 * Two effects work from the update instead: one on a timer, one by a steady turn.
 */
#include "framework/effects/motions.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/my_tool.h"

namespace framework {

using namespace engine;

namespace {

int Plays(bool loops) { return loops ? Tween::kForever : 1; }

}  // namespace

void DoMove::OnEnable() {
  Tween::LocalMove(object(), GoalV3, Time).With(easeType).Loops(Plays(IsLoop), loopType).Unscaled(isUnscaled);
}

void DoMove::OnDisable() {
  // Stops every tween of the object, not just this one's, and does so before the reset, so that
  // none can move it afterwards.
  Tween::KillAll(object());
  object().SetLocalPosition(InitV3);
}

void DoMoveControl::OnEnable() {
  // This effect goes back to its start when shown, not when hidden, so a hidden object stays where
  // it was stopped.
  object().SetLocalPosition(InitLocalPositionV3);
  Tween::LocalMove(object(), InitLocalPositionV3 + addLocalMoveV3, time)
      .With(ease)
      .Loops(Plays(isLoop), _looptype)
      .Unscaled(isUnscaled);
}

void DoRotate::OnEnable() {
  Tween::LocalRotate(object(), InitV3 + RotateV3, time, Turn::kFullAngle)
      .With(ease)
      .Loops(Plays(IsLoop), _looptype)
      .Unscaled(isUnscaled);
}

void DoRotate::OnDisable() {
  Tween::KillAll(object());
  object().SetLocalEuler(InitV3);
}

void DoScale::OnEnable() {
  // The defaults of the tween stay unless a flag is set: `loopTime` and `_LoopType` matter only
  // with `IsLoop`, and `myEase` only with `isEase`.
  const Tween tween = Tween::Scale(object(), ScaleV3, Time).Unscaled(isUnscaled);
  if (IsLoop) tween.Loops(loopTime, _LoopType);
  if (isEase) tween.With(myEase);
}

void DoScale::OnDisable() {
  Tween::KillAll(object());
  object().SetLocalScale(InitV3);
}

void AutoToScale::OnEnable() {
  object().SetLocalScale(2);
  Tween::Scale(object(), mScale, mTime);
  if (!isShack) return;
  // The shake comes 0.1 s after showing, whatever `mTime` is. Two loops back and forth are one
  // trip to half size and one back.
  MyTool::SetCoroutine(
      *this, [this] { Tween::Scale(object(), 0.5f, 0.05f).Loops(2, LoopKind::kBackAndForth); }, 0.1f);
}

void IsOnEnableState::OnEnable() {
  Tween::LocalMove(object(), vet1, mtime).With(myEase).Unscaled().OnComplete([this] {
    if (isShack) Start(Bump());
  });
}

Routine IsOnEnableState::Bump() {
  co_await Seconds(0.1f);
  // The goal is worked out after the wait, from where the object is then: at x = 100 with a `PosX`
  // of 20, it goes to 80 and returns.
  Tween::LocalMove(object(), object().LocalPosition() - kRight * PosX, 0.05f)
      .Loops(2, LoopKind::kBackAndForth);
}

void IsOnEnableState::OnDisable() {
  Tween::KillAll(object());
  object().SetLocalPosition(vet2);
}

void EffectImageChangeScaleAndAlpha::OnUpdate() {
  _timer += Time::Delta();
  // `_timer` starts at 6, so with an interval of 6 s or less the first glint comes at the first
  // update.
  if (_timer < _intervalTime) return;
  _timer = 0;
  Tween::Fade(*Ref(object().Get<Image>()), 1, 1).Loops(2, LoopKind::kBackAndForth);
  Tween::Scale(object(), 0.5f, 1).Loops(2, LoopKind::kBackAndForth);
}

void LightaRotation::OnUpdate() { light->Rotate({0, 0, 10 * speed * Time::UnscaledDelta()}); }

}  // namespace framework
