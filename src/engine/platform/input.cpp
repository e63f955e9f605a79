/*
 * The Feed methods append events to one queue, and BeginStep alone applies them to the state that
 * the queries read. It first clears what belonged to the previous step, then takes events from the
 * front until one would hide something that this step should still show. That event and all behind
 * it stay queued, so the order of feeding is kept even between different fingers and keys.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/core/service.h"

namespace engine {
namespace {

struct Event {
  enum class Kind { kFingerDown, kFingerMove, kFingerUp, kKeyDown, kKeyUp, kCancel };
  Kind kind;
  int fingerId = 0;
  Vec2 position{0};
  Key key = Key::kBack;
};

struct InputState {
  std::deque<Event> pending;
  std::vector<Touch> touches;
  std::set<Key> held;
  std::set<Key> pressed;
  Vec2 mouse{0};

  // The pointer goes stale as soon as a touch is added or erased.
  Touch* Find(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  void ForgetLastStep() {
    pressed.clear();
    // Lifted and canceled touches must go before the phases are reset, or they would come back as
    // stationary fingers. Erasing keeps the others in order, oldest first.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::kStationary;
      touch.delta = Vec2(0);
    }
  }

  // An event waits for the next step when it would hide what this step has yet to see.
  bool MustWait(const Event& event) {
    using enum Event::Kind;
    // A key pressed and released between two steps is thus held for one full step, and its release
    // comes in the next.
    if (event.kind == kKeyDown || event.kind == kKeyUp) return pressed.contains(event.key);
    if (event.kind == kCancel) {
      return std::ranges::count(touches, TouchPhase::kBegan, &Touch::phase) > 0;
    }
    const Touch* touch = Find(event.fingerId);
    if (!touch || touch->phase == TouchPhase::kStationary) return false;
    // A moved finger can take further moves, which add up, but a lift waits; a finger that began
    // or ended takes nothing more. Down, move, move and up fed together become kBegan in the first
    // step, one kMoved with both movements in the second and kEnded in the third.
    return touch->phase != TouchPhase::kMoved || event.kind != kFingerMove;
  }

  void ApplyToFinger(const Event& event) {
    if (event.fingerId == Input::kMouseFinger) mouse = event.position;
    Touch* touch = Find(event.fingerId);
    if (!touch) {
      if (event.kind != Event::Kind::kFingerDown) return;
      touches.push_back({.fingerId = event.fingerId, .position = event.position});
      return;
    }
    // The lift is checked after the movement, so that kEnded wins when a finger is lifted at a new
    // place. The movement still counts in delta, which must be summed before position is
    // overwritten.
    if (event.position != touch->position) touch->phase = TouchPhase::kMoved;
    if (event.kind == Event::Kind::kFingerUp) touch->phase = TouchPhase::kEnded;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
  }

  void Apply(const Event& event) {
    switch (event.kind) {
      case Event::Kind::kKeyDown:
        // A down for a key that is already held is not a new press.
        if (held.insert(event.key).second) pressed.insert(event.key);
        break;
      case Event::Kind::kKeyUp:
        held.erase(event.key);
        break;
      case Event::Kind::kCancel:
        held.clear();
        for (Touch& touch : touches) {
          // Canceled touches stay listed for this step, so that readers can see the cancel. One
          // that has already ended keeps kEnded.
          if (touch.IsDown()) touch.phase = TouchPhase::kCanceled;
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
  return mouse && mouse->phase == TouchPhase::kBegan;
}

bool Input::MouseHeld() {
  const Touch* mouse = State().Find(kMouseFinger);
  return mouse && mouse->IsDown();
}

void Input::FeedFingerDown(int fingerId, Vec2 position) {
  State().pending.push_back({Event::Kind::kFingerDown, fingerId, position});
}

void Input::FeedFingerMove(int fingerId, Vec2 position) {
  State().pending.push_back({Event::Kind::kFingerMove, fingerId, position});
}

void Input::FeedFingerUp(int fingerId, Vec2 position) {
  State().pending.push_back({Event::Kind::kFingerUp, fingerId, position});
}

void Input::FeedKey(Key key, bool down) {
  State().pending.push_back({.kind = down ? Event::Kind::kKeyDown : Event::Kind::kKeyUp, .key = key});
}

void Input::FeedCancel() { State().pending.push_back({Event::Kind::kCancel}); }

void Input::BeginStep() {
  InputState& state = State();
  state.ForgetLastStep();
  while (!state.pending.empty() && !state.MustWait(state.pending.front())) {
    state.Apply(state.pending.front());
    state.pending.pop_front();
  }
}

}  // namespace engine
