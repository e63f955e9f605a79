// Reusable touch controls: an on-screen joystick and a drag-to-spin recorder.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "framework/object_state.h"

namespace framework {

struct JoystickData {
  float x = 0, y = 0;  // the knob's offset from the ring
};

// Its base jumps under the finger, and the knob follows the finger within the ring.
class Joystick : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float radius = 71;

  engine::Ref<engine::Rect> joystickRect;                         // the base, anchored bottom left
  engine::Ref<engine::Image> joystickCenter, joystickBackground;  // the knob and the ring

  static Event<JoystickData>& JoystickMoveEvent();  // raised each step while it is held

  static engine::Vec2 GetClickPosition();  // pixels
  void ChangeAlpha(float alphaValue);

 private:
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnUpdate() override;

  bool isClick = false;
};

// Records how a model is dragged; its user turns the model by the axes and `Rigid`.
class RoleRotation : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
 public:
  float speed = 6;
  float axisX = 1, axisY = 1;

  float Rigid();  // the spin speed, which runs down after the drag

 private:
  void OnPointerDown(const engine::PointerEvent&) override { axisX = axisY = 0; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnDragEnd(const engine::PointerEvent&) override { onDrag = false; }

  bool onDrag = false;
  float tempSpeed = 0, cXY = 1;
};

}  // namespace framework
