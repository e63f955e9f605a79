/*
 * Runs the handlers bound to an object's pointer events behind one flag shared by the whole game,
 * and turns drags into movements. An event that has a handler takes `isCanCallEvent` from the
 * `UIManager`, runs the handler and starts a timer that gives the flag back. Drags do not pass
 * that lock.
 */
#include "framework/panels/event_trigger_listener.h"

#include "engine/scene/guard.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_manager.h"

namespace framework {

using namespace engine;

void TouchHandle::SetHandle(OnTouchEventHandle _handle, Params _params) {
  eventHandle = std::move(_handle);
  handleParams = std::move(_params);
}

void TouchHandle::CallEventHandle(Object& _listener, const PointerEvent& _args) const {
  constexpr float kLockSeconds = 0.1f;
  // The order of the tests matters: an event without a handler returns before the exchange, so
  // entering a button that has only a click handler does not shut the lock for the click.
  if (!eventHandle || !std::exchange(UIManager::mInstance().isCanCallEvent, false)) return;
  // A copy, because the handler may bind another.
  Guarded(_listener, [&, bound = *this] { bound.eventHandle(_listener, _args, bound.handleParams); });
  // Hosted by the controller and not by the listener, whose object the handler may have destroyed.
  MyTool::SetCoroutine(
      CoroutineController::mInstance(), [] { UIManager::mInstance().isCanCallEvent = true; }, kLockSeconds,
      true);
}

EventTriggerListener& EventTriggerListener::Get(Object& go) {
  return MethodExtension::GetOrAddComponent<EventTriggerListener>(go);
}

void EventTriggerListener::SetEventHandle(EnumTouchEventType _type, OnTouchEventHandle _handle,
                                          Params _params) {
  // In the order of `EnumTouchEventType`, because its value is the index: `OnUp` is 2 and picks
  // `onUp`. A value past the end binds nothing.
  TouchHandle* const holders[] = {&onClick, &onDown, &onUp, &onEnter, &onExit};
  const auto index = static_cast<std::size_t>(_type);
  if (index < std::size(holders)) holders[index]->SetHandle(std::move(_handle), std::move(_params));
}

void EventTriggerListener::RemoveHandle(TouchHandle* _handle) {
  if (_handle) _handle->DestoryHandle();
}

void EventTriggerListener::RemoveAllHandle() {
  for (TouchHandle* holder : {&onClick, &onDown, &onUp, &onEnter, &onExit}) RemoveHandle(holder);
}

void BindClick(Ref<Object> button, std::function<void()> action) {
  EventTriggerListener::Get(*button).SetEventHandle(
      EnumTouchEventType::OnClick,
      [action = std::move(action)](Object&, const PointerEvent&, const Params&) { action(); });
}

void SlideEventTrigger::setMoveAction(std::function<void(float)> btnMoveX,
                                      std::function<void(float)> btnMoveY) {
  BtnMoveX = std::move(btnMoveX);
  BtnMoveY = std::move(btnMoveY);
}

void SlideEventTrigger::OnDrag(const PointerEvent& event) {
  // The exchange stores the new position and yields the old one: from x = 100 to x = 130 reports
  // 30. An axis that did not move is not reported, since 0 stands for the end of the drag.
  const Vec2 moved = event.position - std::exchange(LastMousePosition, event.position);
  if (moved.x != 0) BtnMoveX(moved.x);
  if (moved.y != 0) BtnMoveY(moved.y);
}

void SlideEventTrigger::OnDragEnd(const PointerEvent& event) {
  LastMousePosition = event.position;
  BtnMoveX(0);
  BtnMoveY(0);
}

}  // namespace framework
