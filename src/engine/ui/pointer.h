// How fingers reach canvas objects. A finger lands on the topmost object that stops it (see
// Rect::blocksTouches); from there upward, the first object with a PointerHandler gets its
// presses and the first with a DragHandler its drags. Every finger is followed by itself.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};       // screen pixels from the bottom left; see Canvas::FromScreen
  Vec2 delta{0};          // since the previous step
  Vec2 pressPosition{0};  // where the finger landed
};

// Derive a component from this as well to receive presses.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // The finger that pressed has let go, wherever it is, or a drag elsewhere has taken it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Follows OnPointerUp when the finger is still over the object.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// Derive a component from this as well to receive drags. One begins after a few units of movement.
class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

using PointerAction = std::function<void(const PointerEvent&)>;

// Lets a template bind drags to actions. Button does the same for presses.
class DragArea : public Component, public DragHandler {
 public:
  PointerAction onBegin, onDrag, onEnd;

 private:
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
};

// The step's phase that turns the touches into these events.
void SendPointerEvents();

// Whether the canvas keeps that finger to itself: it landed on something that answers presses, grey or
// not, or on a surface that stops fingers, such as a panel's shade. One that landed on the world, or on
// an area that only hears drags, is free for the world as well. False for a finger that is not down.
bool IsFingerOnCanvas(int fingerId);

}  // namespace engine
