// How buttons reach their panels. Every handled event passes one game-wide lock that stays shut for 0.1 s
// of real time, so that a double tap cannot run a button twice or open two panels.
#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "framework/object_state.h"

namespace framework {

enum class EnumTouchEventType { OnClick, OnDown, OnUp, OnEnter, OnExit };

using OnTouchEventHandle =
    std::function<void(engine::Object& _listener, const engine::PointerEvent& _args, const Params& _params)>;

// At most one handler, with the parameters that it was bound with.
class TouchHandle {
 public:
  TouchHandle() = default;
  TouchHandle(OnTouchEventHandle _handle, Params _params) {
    SetHandle(std::move(_handle), std::move(_params));
  }

  void SetHandle(OnTouchEventHandle _handle, Params _params);
  void DestoryHandle() { eventHandle = nullptr; }

  // The event is dropped while the lock is shut.
  void CallEventHandle(engine::Object& _listener, const engine::PointerEvent& _args) const;

 private:
  OnTouchEventHandle eventHandle;
  Params handleParams;
};

class EventTriggerListener : public engine::Component, public engine::PointerHandler {
 public:
  TouchHandle onClick, onDown, onUp, onEnter, onExit;

  static EventTriggerListener& Get(engine::Object& go);

  // Replaces what was bound to that kind.
  void SetEventHandle(EnumTouchEventType _type, OnTouchEventHandle _handle, Params _params = {});
  static void RemoveHandle(TouchHandle* _handle);
  void RemoveAllHandle();
  void OnDestory() { RemoveAllHandle(); }

 private:
  using Event = engine::PointerEvent;

  void OnPointerClick(const Event& event) override { onClick.CallEventHandle(object(), event); }
  void OnPointerDown(const Event& event) override { onDown.CallEventHandle(object(), event); }
  void OnPointerUp(const Event& event) override { onUp.CallEventHandle(object(), event); }
  void OnPointerEnter(const Event& event) override { onEnter.CallEventHandle(object(), event); }
  void OnPointerExit(const Event& event) override { onExit.CallEventHandle(object(), event); }
};

// Binds a button's click, through the lock.
void BindClick(engine::Ref<engine::Object> button, std::function<void()> action);

// Binds the buttons' clicks to `panel.OnButtonClick(Object& pressed)`.
template <typename Panel>
void BindButtons(Panel& panel, std::initializer_list<engine::Ref<engine::Object>> buttons) {
  for (const auto& button : buttons) {
    BindClick(button, [owner = engine::Ref(panel), button] { owner->OnButtonClick(*button); });
  }
}

// Turns a drag into movements along each axis, in pixels; the end of the drag reports 0 on both.
class SlideEventTrigger : public engine::Component, public engine::DragHandler {
 public:
  std::function<void(float)> BtnMoveX, BtnMoveY;

  void setMoveAction(std::function<void(float)> btnMoveX, std::function<void(float)> btnMoveY);

 private:
  void OnDragBegin(const engine::PointerEvent& event) override { LastMousePosition = event.position; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnDragEnd(const engine::PointerEvent& event) override;

  engine::Vec2 LastMousePosition{0};
};

}  // namespace framework
