/*
 * Turns touches into joystick offsets and drag speeds. While the joystick is held, each update
 * places the knob and raises the move event; a drag stores its axes and length, which `Rigid`
 * later uses to slow the spin.
 */
#include "framework/extras/touch_controls.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace framework {

using namespace engine;

namespace {

// Scales pixels to canvas units by width, on both axes: on a screen twice as wide as the canvas,
// pixel (300, 100) becomes (150, 50).
Vec2 FingerInReferencePixels() { return Joystick::GetClickPosition() * (Canvas::kWidth / Screen::Width()); }

}  // namespace

Event<JoystickData>& Joystick::JoystickMoveEvent() { return Service<Event<JoystickData>>(); }

Vec2 Joystick::GetClickPosition() {
  if (Device::IsEditor()) return Input::MousePosition();
  return Input::Touches().empty() ? Vec2(0) : Input::Touches().front().position;
}

void Joystick::ChangeAlpha(float alphaValue) {
  joystickBackground->color = joystickCenter->color = Color(kOne, alphaValue);
}

void Joystick::OnPointerDown(const PointerEvent&) {
  ChangeAlpha(1);
  joystickRect->SetAnchoredPosition(FingerInReferencePixels());
  isClick = true;
}

void Joystick::OnPointerUp(const PointerEvent&) {
  ChangeAlpha(0.3f);
  joystickCenter->GetRect().SetAnchoredPosition(Vec2(0));
  isClick = false;
}

void Joystick::OnUpdate() {
  if (!isClick) return;
  Vec2 knob = FingerInReferencePixels() - joystickRect->AnchoredPosition();
  // Shortens the offset to the radius and keeps its direction: (0, 142) becomes (0, 71).
  if (glm::length(knob) >= radius) knob *= radius / glm::length(knob);
  joystickCenter->GetRect().SetAnchoredPosition(knob);
  const Vec2 offset = knob - joystickBackground->GetRect().AnchoredPosition();
  JoystickMoveEvent()({offset.x, offset.y});
}

void RoleRotation::OnDrag(const PointerEvent& event) {
  constexpr float kAxisPerPixel = 0.1f;
  Log::Info("aaa");
  onDrag = true;
  axisX = -event.delta.x * kAxisPerPixel;
  axisY = event.delta.y * kAxisPerPixel;
  cXY = std::hypot(axisX, axisY);
  // `Rigid` divides by this length, so it must not be zero.
  if (cXY == 0) cXY = 1;
}

float RoleRotation::Rigid() {
  if (onDrag) return tempSpeed = speed;
  // Call it once a step, as each call takes off a step's worth of speed. With speed 6 and a drag
  // length of 3 it loses 4 a second; a longer drag runs down more slowly.
  return tempSpeed = tempSpeed > 0 ? tempSpeed - speed * 2 * Time::Delta() / cXY : 0;
}

}  // namespace framework
