/*
 * Counts down a life each update and calls the subclass once when it runs out, to fade, hide or
 * destroy the object. Enabling the object starts the life again, so it can be shown repeatedly.
 * The canvas group fade stands apart: it has no life and is driven by its tween alone.
 */
#include "framework/effects/life_timers.h"

#include "engine/core/time.h"
#include "engine/render/line.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "framework/time_scale.h"

namespace framework {

using namespace engine;

namespace {

void Whiten(Graphic* graphic) {
  if (graphic) graphic->color = kWhite;
}

// Starts far above full, so that it looks opaque until near the end.
void FadeLate(Graphic* graphic, float seconds) {
  if (!graphic) return;
  // Clamping turns both 128 and 2 into an alpha of 1; only below 1 does the number show, so 0.5 is
  // half transparent.
  const auto show = [ref = Ref(graphic)](float alpha) { ref->color.a = Clamp01(alpha); };
  Tween::Number(
      graphic->object(), [] { return 255.f; }, show, 0, seconds);
}

}  // namespace

void LifeTimer::OnEnable() { curLife = life; }

void LifeTimer::OnUpdate() {
  // A negative rest marks a life that is over, which keeps the end from coming twice. A `life` set
  // below zero therefore never ends.
  if (curLife < 0) return;
  curLife -= Time::UnscaledDelta();
  if (curLife < 0) OnLifeOver();
}

void AutoColor::OnEnable() {
  // The override replaces the base method, so without this call the life would not start again.
  LifeTimer::OnEnable();
  Whiten(object().Get<Image>());
  Whiten(object().Get<Text>());
}

void AutoColor::OnLifeOver() {
  FadeLate(object().Get<Image>(), destroyTime);
  FadeLate(object().Get<Text>(), destroyTime);
}

void AutoHide::OnEnable() {
  LifeTimer::OnEnable();
  Whiten(object().Get<Image>());
}

void AutoHide::OnUpdate() {
  // Falls by 1 a second of game time, so the beam goes from full alpha to none in half a second,
  // and waits during a pause although the life runs on.
  ColorValue = std::max(ColorValue - Time::Delta(), 0.f);
  // A beam's colour is doubled when it is drawn: mid-grey leaves it as it is.
  if (object().name == "InteractElectric") Ref(object().Get<LineRenderer>())->tint = {kOne, 2 * ColorValue};
  LifeTimer::OnUpdate();
}

void AutoHide::OnLifeOver() {
  if (isHide) {
    FadeLate(object().Get<Image>(), destroyTime);
    if (isMove) Tween::LocalMove(object(), Axis::kY, moveY, destroyTime);
    // Hiding waits a fixed 0.7 s that does not depend on `destroyTime`.
    MyTool::SetCoroutine(
        *this, [this] { object().SetActive(false); }, 0.7f);
    return;
  }
  object().SetActive(false);
  if (isGamePouse) TimeScale::SetPause(false);
  if (isDestroy) object().Destroy();
}

void AutoCanvasGroup::OnEnable() {
  // This ease starts slowly: after 3 of the 6 seconds only a sixteenth of the way is done, so
  // alpha is still about 0.94.
  t = Tween::Fade(object().GetOrAdd<CanvasGroup>(), 0, 6).With(Ease::kInQuart).OnComplete([this] {
    object().SetActive(false);
  });
}

void AutoCanvasGroup::OnDisable() {
  object().GetOrAdd<CanvasGroup>().alpha = 1;
  // If the object is hidden early, a tween left running would go on fading the group and later
  // hide the object again.
  t.Kill();
}

}  // namespace framework
