/*
 * Turns pointer events into pressed looks, slider values and scrolled content. Slider drags go
 * through SetValue, which clamps and moves the fill and knob. A scroll drag stores its movement as
 * a velocity, which the late update damps and, once the finger lifts, spends through MoveContent,
 * where the limits are kept.
 */
#include "engine/ui/controls.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kFlingKept = 0.93f;  // of a fling's speed, each step
constexpr float kHeldKept = 0.6f;    // the same under a finger that rests

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
  ++fingersDown_;
  if (onDown) onDown();
}

void Button::OnPointerUp(const PointerEvent&) {
  // OnDisable may zero the count under a resting finger, whose release must not leave -1, or the
  // next press would not show.
  fingersDown_ = std::max(fingersDown_ - 1, 0);
  if (onUp) onUp();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (onClick) onClick();
}

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  if (fill) fill->fillAmount = value_;
  if (knob) knob->SetLocalPosition({Rect::BoxOf(&object()).At({value_, 0.5f}), 0});
}

void Slider::OnDrag(const PointerEvent& event) {
  const Box2 box = Rect::BoxOf(&object());
  const float before = value_;
  SetValue((Canvas::FromScreen(event.position, object()).x - box.min.x) / std::max(box.Size().x, 1.f));
  if (onChange && value_ != before) onChange(value_);
}

void ScrollView::OnCreate() { object().GetOrAdd<Rect>().clipsChildren = true; }

void ScrollView::OnDrag(const PointerEvent& event) {
  velocity_ = Canvas::FromScreen(event.position, object()) -
              Canvas::FromScreen(event.position - event.delta, object());
  MoveContent(velocity_);
}

void ScrollView::OnLateUpdate() {
  // Ten still steps under a finger leave 0.6^10, under 1%, so a rested finger flings nothing.
  velocity_ *= isHeld_ ? kHeldKept : kFlingKept;
  MoveContent(isHeld_ ? Vec2(0) : velocity_);
}

void ScrollView::MoveContent(Vec2 offset) {
  if (!content) return;
  const Box2 window = Rect::BoxOf(&object());
  const Box2 box = content->LocalBox();
  const Vec2 atTopLeft = window.At(anchor::kTopLeft) - box.At(anchor::kTopLeft);
  // 300 units of content in a window of 200 may rise by 100; content that fits has travel 0 and is
  // pinned.
  const Vec2 travel = glm::max(box.Size() - window.Size(), 0.f);
  const Vec2 wanted = Vec2(content->object().LocalPosition()) + offset;
  content->object().SetLocalPosition(
      {glm::clamp(wanted, atTopLeft - Vec2(travel.x, 0), atTopLeft + Vec2(0, travel.y)), 0});
}

}  // namespace engine
