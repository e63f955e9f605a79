// Plays a StateGraph on the nodes under its object, which clips find by name.
//
// Play and parameter changes take effect in the next state-machine phase: the old state is left,
// the new one entered, and updates begin the step after. A disabled machine holds its state and
// pose; one that was hidden starts again at the default state, with its parameters as they were and
// without a state that it was told to play before it was hidden.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/animation/state_graph.h"
#include "engine/scene/component.h"

namespace engine {

class StateMachine : public Component {
 public:
  std::shared_ptr<const StateGraph> graph;  // set once, before anything else is asked
  float speed = 1;

  // Plays a state from its start, also the current one. Conditions that lead away from it at
  // once win over it. Throws Error for a state that the graph does not have.
  void Play(std::string_view state);

  // Setting a parameter that no state depends on does nothing, and it reads as 0.
  template <class Value>  // an int or an enumerator
  void SetInteger(std::string_view parameter, Value value) {
    Set(parameter, static_cast<int>(value));
  }
  void SetBool(std::string_view parameter, bool value) { Set(parameter, value); }
  int GetInteger(std::string_view parameter) const;
  bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

  // The state last entered; before any, the default state at its start.
  StateInfo CurrentState() const;

 private:
  friend void StepStateMachines();
  using Callback = void (StateBehaviour::*)(StateMachine&, const StateInfo&);
  static constexpr int kNone = -1;

  void OnEnable() override;
  void OnDisable() override;
  void Set(std::string_view parameter, int value);
  void Step();
  bool HasState() const;
  std::optional<int> NextState();
  int FollowConditions(int from) const;
  bool ConditionsHold(const StateGraph::State& state) const;
  void Switch(int state);
  void Advance(float seconds);
  void ShowPose(float elapsedSeconds);
  bool Notify(Callback callback);  // false when a behaviour hid or destroyed the machine

  int current_ = kNone;
  std::optional<int> requested_;
  double plays_ = 0;  // the normalized time
  bool parametersChanged_ = false;
  bool listed_ = false;
  int timesHidden_ = 0;  // of the object, when the current state began
  std::vector<int> parameters_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // by state, made on entry
  Pose pose_;
};

// The state-machine phase of the step.
void StepStateMachines();

}  // namespace engine
