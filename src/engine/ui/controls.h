// The canvas's ready-made controls: buttons, sliders and scrolling lists.
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

// Binds presses to actions, and makes an object and its children look pressed under a finger. The
// look is only drawn: the object's scale and colours stay the game's own.
class Button : public Component, public PointerHandler {
 public:
  std::function<void()> onClick, onDown, onUp;
  bool isInteractable = true;  // false: drawn grey, and no handler on the object hears a press
  bool showsPress = true;

  bool IsPressed() const { return fingersDown_ > 0; }

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override { fingersDown_ = 0; }

  int fingersDown_ = 0;
};

// Picks a value from 0, at the left end of its rectangle, to 1 at the right.
class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  Ref<Image> fill;                      // optional: its fill amount follows the value
  Ref<Object> knob;                     // optional: a child that is moved to the value
  std::function<void(float)> onChange;  // only when a finger changes it

  float Value() const { return value_; }
  void SetValue(float value);  // clamped

 private:
  void OnEnable() override { SetValue(value_); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float value_ = 0;
};

// A window onto `content`, a larger child that fingers drag and fling along each axis on which it
// does not fit. Content that fits rests at the top left.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<Rect> content;

 private:
  void OnCreate() override;
  void OnDragBegin(const PointerEvent&) override { isHeld_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { isHeld_ = false; }
  void OnDisable() override { isHeld_ = false; }
  void OnLateUpdate() override;
  void MoveContent(Vec2 offset);

  bool isHeld_ = false;
  Vec2 velocity_{0};  // units a step
};

}  // namespace engine
