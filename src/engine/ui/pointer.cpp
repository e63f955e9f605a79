/*
 * Turns each step's touches into pointer and drag callbacks. SendPointerEvents hands every touch
 * to the Finger kept under its id, which finds the object beneath, updates what is hovered, and
 * then presses, drags or lifts. What a finger pressed and may drag is settled when it lands and
 * remembered until it lifts.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/core/service.h"
#include "engine/platform/input.h"
#include "engine/scene/guard.h"
#include "engine/ui/controls.h"
#include "engine/ui/elements.h"
#include "engine/ui/queries.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;  // canvas units

template <typename Handler>
Ref<Object> NearestWith(const Ref<Object>& target) {
  Object* object = target.Get();
  while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
  return object;
}

Ref<Object> Pressable(const Ref<Object>& target) {
  const Ref<Object> object = NearestWith<PointerHandler>(target);
  const Button* button = object ? object->Get<Button>() : nullptr;
  // A disabled button gives null rather than passing the press on to a handler further up.
  return button && !button->isInteractable ? nullptr : object;
}

template <typename Handler>
void Send(Ref<Object> object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  for (const Ref<Component>& component : HandlersOn<Handler>(*object)) {
    // Tested just before its call, since the callbacks before it may have changed the scene.
    if (!component) continue;
    Guarded(component->object(), [&] { (dynamic_cast<Handler&>(*component).*callback)(event); });
  }
}

// Follows one finger from landing to lifting.
class Finger {
 public:
  bool IsOnCanvas() const { return isOnCanvas_; }

  void Follow(const Touch& touch) {
    const bool lands = touch.phase == TouchPhase::kBegan;
    if (lands) event_.pressPosition = touch.position;
    event_ = {touch.fingerId, touch.position, touch.delta, event_.pressPosition};
    // The event is brought up to date, but a resting finger sends nothing, even when an object
    // moves beneath it.
    if (touch.phase == TouchPhase::kStationary) return;

    const Ref<Object> target = TouchTargetAt(touch.position);
    // Must come before Press, which takes the pressed object from hovered_.
    Hover(Pressable(target));
    if (lands) return Press(target);
    Drag();
    if (!touch.IsDown()) Lift(touch.phase == TouchPhase::kEnded);
  }

 private:
  void Hover(Ref<Object> object) {
    if (object == hovered_) return;
    Send(std::exchange(hovered_, object), &PointerHandler::OnPointerExit, event_);
    Send(hovered_, &PointerHandler::OnPointerEnter, event_);
  }

  void Press(const Ref<Object>& target) {
    const Rect* surface = target ? target->Get<Rect>() : nullptr;
    isOnCanvas_ = NearestWith<PointerHandler>(target) || (surface && surface->blocksTouches);
    pressed_ = hovered_;
    // Looked up apart from the press, so a drag can start on a disabled button inside a draggable
    // area.
    dragged_ = NearestWith<DragHandler>(target);
    Send(pressed_, &PointerHandler::OnPointerDown, event_);
  }

  // A drag begins where the finger landed, so that its first movement is not lost.
  void Drag() {
    if (!dragged_) return;
    if (!isDragging_) {
      event_.delta = event_.position - event_.pressPosition;
      // At 2 pixels a unit the threshold is 20 pixels. A finger that landed at x 100 sends nothing
      // at 115; at 124 the drag begins at 100 and its first OnDrag has a delta of 24.
      if (glm::length(event_.delta) < kDragThreshold * Canvas::PixelsPerUnit()) return;
      isDragging_ = true;
      // Clearing pressed_ also rules out a click on lifting. When one object takes both, it stays
      // pressed and can still be clicked after a drag.
      if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
      Send(dragged_, &DragHandler::OnDragBegin,
           {event_.fingerId, event_.pressPosition, Vec2(0), event_.pressPosition});
    }
    if (event_.delta != Vec2(0)) Send(dragged_, &DragHandler::OnDrag, event_);
  }

  void Lift(bool mayClick) {
    Send(pressed_, &PointerHandler::OnPointerUp, event_);
    if (mayClick && pressed_ == hovered_) Send(pressed_, &PointerHandler::OnPointerClick, event_);
    if (isDragging_) Send(dragged_, &DragHandler::OnDragEnd, event_);
    Hover(nullptr);
  }

  PointerEvent event_;
  Ref<Object> hovered_, pressed_, dragged_;
  bool isDragging_ = false;
  bool isOnCanvas_ = false;
};

struct Fingers {
  std::map<int, Finger> byId;
};

}  // namespace

void DragArea::OnDragBegin(const PointerEvent& event) {
  if (onBegin) onBegin(event);
}

void DragArea::OnDrag(const PointerEvent& event) {
  if (onDrag) onDrag(event);
}

void DragArea::OnDragEnd(const PointerEvent& event) {
  if (onEnd) onEnd(event);
}

void SendPointerEvents() {
  auto& fingers = Service<Fingers>().byId;
  for (const Touch& touch : Input::Touches()) {
    fingers[touch.fingerId].Follow(touch);
    // Erased after Follow, so handlers called during the lift can still ask IsFingerOnCanvas, and
    // a reused id starts afresh.
    if (!touch.IsDown()) fingers.erase(touch.fingerId);
  }
}

bool IsFingerOnCanvas(int fingerId) {
  const auto& fingers = Service<Fingers>().byId;
  const auto finger = fingers.find(fingerId);
  return finger != fingers.end() && finger->second.IsOnCanvas();
}

}  // namespace engine
