// Game logic that belongs to one state of a state machine.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class StateMachine;

// A snapshot of the state that a machine plays. It may be kept for as long as is useful.
struct StateInfo {
  std::string name;
  float normalizedTime = 0;  // plays of the clip so far: keeps growing past 1
  float length = 0;          // seconds that one play takes at the state's own speed

  bool IsName(std::string_view state) const { return name == state; }
  bool PlayedThrough() const { return normalizedTime >= 1; }
};

// Each machine has its own instance for each state, which lasts from one visit to the next.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnEnter(StateMachine&, const StateInfo&) {}
  virtual void OnUpdate(StateMachine&, const StateInfo&) {}  // from the step after OnEnter
  virtual void OnExit(StateMachine&, const StateInfo&) {}    // not when hidden or destroyed
};

}  // namespace engine
