#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/core/service.h"

namespace engine {
namespace {

struct Event {
  enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Cancel };
  Kind kind;
  int fingerId = 0;
  Vec2 position{0};
  Key key = Key::Back;
};

struct InputState {
  std::deque<Event> pending;
  std::vector<Touch> touches;
  std::set<Key> held;
  std::set<Key> pressed;
  Vec2 mouse{0};

  Touch* Find(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  void ForgetLastStep() {
    pressed.clear();
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = Vec2(0);
    }
  }

  // An event waits for the next step when it would hide what this step has yet to see.
  bool MustWait(const Event& event) {
    using enum Event::Kind;
    if (event.kind == KeyDown || event.kind == KeyUp) return pressed.contains(event.key);
    if (event.kind == Cancel) {
      return std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
    }
    const Touch* touch = Find(event.fingerId);
    if (!touch || touch->phase == TouchPhase::Stationary) return false;
    return touch->phase != TouchPhase::Moved || event.kind != FingerMove;
  }

  void ApplyToFinger(const Event& event) {
    if (event.fingerId == Input::kMouseFinger) mouse = event.position;
    Touch* touch = Find(event.fingerId);
    if (!touch) {
      if (event.kind != Event::Kind::FingerDown) return;
      touches.push_back({.fingerId = event.fingerId, .position = event.position});
      return;
    }
    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    if (event.kind == Event::Kind::FingerUp) touch->phase = TouchPhase::Ended;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
  }

  void Apply(const Event& event) {
    switch (event.kind) {
      case Event::Kind::KeyDown:
        if (held.insert(event.key).second) pressed.insert(event.key);
        break;
      case Event::Kind::KeyUp:
        held.erase(event.key);
        break;
      case Event::Kind::Cancel:
        held.clear();
        for (Touch& touch : touches) {
          if (touch.IsDown()) touch.phase = TouchPhase::Canceled;
        }
        break;
      default:
        ApplyToFinger(event);
    }
  }
};

InputState& State() { return Service<InputState>(); }

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }

bool Input::KeyPressed(Key key) { return State().pressed.contains(key); }

bool Input::KeyHeld(Key key) { return State().held.contains(key); }

Vec2 Input::MousePosition() { return State().mouse; }

bool Input::MousePressed() {
  const Touch* mouse = State().Find(kMouseFinger);
  return mouse && mouse->phase == TouchPhase::Began;
}

bool Input::MouseHeld() {
  const Touch* mouse = State().Find(kMouseFinger);
  return mouse && mouse->IsDown();
}

void Input::FeedFingerDown(int fingerId, Vec2 position) {
  State().pending.push_back({Event::Kind::FingerDown, fingerId, position});
}

void Input::FeedFingerMove(int fingerId, Vec2 position) {
  State().pending.push_back({Event::Kind::FingerMove, fingerId, position});
}

void Input::FeedFingerUp(int fingerId, Vec2 position) {
  State().pending.push_back({Event::Kind::FingerUp, fingerId, position});
}

void Input::FeedKey(Key key, bool down) {
  State().pending.push_back({.kind = down ? Event::Kind::KeyDown : Event::Kind::KeyUp, .key = key});
}

void Input::FeedCancel() { State().pending.push_back({Event::Kind::Cancel}); }

void Input::BeginStep() {
  InputState& state = State();
  state.ForgetLastStep();
  while (!state.pending.empty() && !state.MustWait(state.pending.front())) {
    state.Apply(state.pending.front());
    state.pending.pop_front();
  }
}

}  // namespace engine
