/*
 * Steps the enabled machines from one shared list. StepStateMachines calls Step, which asks
 * NextState whether a state is due, then enters it through Switch or moves time on through
 * Advance. Play and Set only leave a request or a flag for the next NextState to take up.
 * Callbacks run through Notify and may hide or destroy the machine, so Switch gives up when OnExit
 * did so.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

struct Machines {
  std::vector<Ref<StateMachine>> listed;  // in the order in which they were enabled
};

// A clip of a single pose still takes a step to play through.
float LengthOf(const StateGraph::State& state) { return std::max(state.clip->Length(), Time::kStep); }

}  // namespace

void StateMachine::Play(std::string_view state) { requested_ = graph->StateIndex(state); }

void StateMachine::Set(std::string_view parameter, int value) {
  const auto& names = graph->Parameters();
  const auto found = std::ranges::find(names, parameter);
  if (found == names.end()) return;
  // Values may be set before the first Step has sized the list; those already set are kept and new
  // ones start at 0.
  parameters_.resize(names.size());
  parameters_[found - names.begin()] = value;
  parametersChanged_ = true;
}

int StateMachine::GetInteger(std::string_view parameter) const {
  const auto& names = graph->Parameters();
  const size_t index = std::ranges::find(names, parameter) - names.begin();
  // An unknown name gives names.size() as its index, and before any sizing the list is empty, so
  // both read as 0.
  return index < parameters_.size() ? parameters_[index] : 0;
}

StateInfo StateMachine::CurrentState() const {
  const StateGraph::State& state = graph->States().at(HasState() ? current_ : 0);
  return {state.name, HasState() ? static_cast<float>(plays_) : 0, LengthOf(state) / state.speed};
}

void StateMachine::OnEnable() {
  // A machine that is disabled and enabled again before the list is swept keeps its entry, so it
  // is not stepped twice.
  if (!std::exchange(listed_, true)) Service<Machines>().listed.emplace_back(this);
}

void StateMachine::OnDisable() {
  if (!object().IsActiveInScene()) requested_.reset();
}

// Comparing counts makes a state lapse once its object has been hidden, even if it is shown again
// before the next Step.
bool StateMachine::HasState() const { return current_ != kNone && timesHidden_ == object().TimesHidden(); }

void StateMachine::Step() {
  if (!IsRunning() || !graph || graph->States().empty()) return;
  if (!HasState()) {
    current_ = kNone;
    parameters_.resize(graph->Parameters().size());
    behaviours_.resize(graph->States().size());
    pose_.Bind(*graph, object());
  }
  if (const std::optional<int> next = NextState()) return Switch(*next);
  Advance(Time::Delta() * speed);
}

std::optional<int> StateMachine::NextState() {
  std::optional<int> next = std::exchange(requested_, std::nullopt);
  if (!next && current_ == kNone) next = 0;
  if (!next && plays_ >= 1 && !graph->States()[current_].next.empty()) {
    next = graph->StateIndex(graph->States()[current_].next);
  }
  // The flag is tested first so that it is cleared even when a state is already due.
  if (!std::exchange(parametersChanged_, false) && !next) return std::nullopt;

  const int chosen = FollowConditions(next.value_or(current_));
  // Conditions that lead from another due state back to the current one do not restart it; only a
  // due state that is itself the current one does.
  const bool restarts = next == current_;
  if (chosen == current_ && !restarts) return std::nullopt;
  return chosen;
}

int StateMachine::FollowConditions(int from) const {
  const auto& states = graph->States();
  if (ConditionsHold(states[from])) return from;
  // The first match in graph order wins, and its own conditions lead no further in this step.
  const auto found = std::ranges::find_if(states, [&](const StateGraph::State& state) {
    return ConditionsHold(state) && (state.from.empty() || std::ranges::count(state.from, states[from].name));
  });
  return found == states.end() ? from : static_cast<int>(found - states.begin());
}

bool StateMachine::ConditionsHold(const StateGraph::State& state) const {
  const auto holds = [this](const StateGraph::Condition& condition) {
    const int value = parameters_[condition.parameter];
    // With 3 variants, 7 and -7 both give 1; with 0 variants the value is compared as it is.
    return (condition.variants ? std::abs(value % condition.variants) : value) == condition.value;
  };
  // A state without conditions is never chosen by them, though all_of would hold for an empty
  // list.
  return !state.conditions.empty() && std::ranges::all_of(state.conditions, holds);
}

void StateMachine::Switch(int index) {
  const bool isFirst = current_ == kNone;
  if (!isFirst && !Notify(&StateBehaviour::OnExit)) return;

  const StateGraph::State& state = graph->States()[index];
  current_ = index;
  plays_ = 0;
  timesHidden_ = object().TimesHidden();
  pose_.Begin(state, isFirst ? 0 : state.fade);
  ShowPose(0);
  // Behaviours are made on the first entry and kept, so later entries meet the same objects.
  if (behaviours_[index].empty()) {
    for (const auto& make : state.behaviours) behaviours_[index].push_back(make());
  }
  Notify(&StateBehaviour::OnEnter);
}

void StateMachine::Advance(float seconds) {
  const StateGraph::State& state = graph->States()[current_];
  plays_ += static_cast<double>(seconds) * state.speed / LengthOf(state);
  if (seconds != 0) ShowPose(seconds);
  Notify(&StateBehaviour::OnUpdate);
}

void StateMachine::ShowPose(float elapsedSeconds) {
  const StateGraph::State& state = graph->States()[current_];
  // At 2.25 plays of a two-second clip, a looping state shows 0.5 s, while another passes on 4.5
  // s.
  const double share = state.loops ? plays_ - std::floor(plays_) : plays_;
  pose_.Show(static_cast<float>(share * LengthOf(state)), elapsedSeconds);
}

bool StateMachine::Notify(Callback callback) {
  if (behaviours_[current_].empty()) return true;
  const Ref<StateMachine> self = this;
  const StateInfo info = CurrentState();
  for (const auto& behaviour : behaviours_[current_]) {
    Guarded(object(), [&] { ((*behaviour).*callback)(*this, info); });
    // The machine may be gone after a callback, so the reference is tested before any member is
    // read.
    if (!self || !HasState()) return false;
  }
  return true;
}

void StepStateMachines() {
  auto& listed = Service<Machines>().listed;
  // By index: a behaviour may enable more machines, which then begin in this same phase.
  for (size_t i = 0; i < listed.size(); ++i) {
    if (StateMachine* machine = listed[i].Get()) machine->Step();
  }
  std::erase_if(listed, [](const Ref<StateMachine>& machine) {
    // Clearing the flag along with the entry lets OnEnable list the machine again.
    if (machine) machine->listed_ = machine->IsRunning();
    return !machine || !machine->listed_;
  });
}

}  // namespace engine
