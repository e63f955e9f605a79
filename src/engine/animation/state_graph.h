// The design of a state machine: its states, their clips, behaviours and ways in and out. Build a
// graph once and share it between all the copies of a figure.
//
//   auto graph = std::make_shared<StateGraph>("walker.glb", model.clips);
//   graph->Add("Idle").Loop().When("Mood", Mood::Calm).With<Breathe>();  // the first is the default
//   graph->AddVariants("Walk", 4).ChosenBy("WalkI").Loop().When("Mood", Mood::Hungry);
//   graph->AddVariants("Hurt", 7).Fade(0.05f).With<Stagger>();  // reached only through Play
//   graph->Add("Roar", "Shout").Speed(1.5f).Then("Idle");
//   graph->Add(Clip("Wait", 2));
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

class StateGraph {
 public:
  struct Condition {
    int parameter;  // index into Parameters()
    int value;
    int variants = 0;  // when not 0, the parameter is taken modulo this
  };

  struct State {
    std::string name;
    std::shared_ptr<const Clip> clip;
    std::vector<int> channels;  // for each track of the clip, an index into Channels()
    bool loops = false;
    float speed = 1;
    float fade = 0.12f;
    std::vector<Condition> conditions;
    std::vector<std::string> from;
    std::string next;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
  };

  // A property of a node that some state's clip moves.
  struct Channel {
    std::string node;
    Track::Property property;
    bool operator==(const Channel&) const = default;
  };

  // Describes the state, or all the variants, just added.
  class Builder {
   public:
    Builder& Loop();  // otherwise the last pose is held
    Builder& Speed(float factor);
    Builder& Fade(float seconds);  // of the cross-fade into this state; 0 cuts

    // The state is entered, from any other, whenever all its conditions hold and those of the
    // current state do not. `value` is an int, a bool or an enumerator. Parameters start at 0.
    template <class Value>
    Builder& When(std::string_view parameter, Value value) {
      return Require(parameter, static_cast<int>(value));
    }
    // One more condition: variant n needs the parameter to be n. Larger values wrap round.
    Builder& ChosenBy(std::string_view parameter);
    // Lets the conditions lead here only from these states, so that they cut no other short.
    Builder& From(const std::vector<std::string>& states);
    // Goes on to another state once the clip has played through.
    Builder& Then(std::string_view state);

    // Each machine makes its own T(arguments...) for each state.
    template <class T, class... Arguments>
    Builder& With(Arguments... arguments) {
      for (State& state : States()) {
        state.behaviours.push_back([=] { return std::make_unique<T>(arguments...); });
      }
      return *this;
    }

   private:
    friend class StateGraph;
    Builder(StateGraph& graph, size_t count) : graph_(graph), count_(count) {}
    Builder& Require(std::string_view parameter, int value);
    std::span<State> States() const { return std::span(graph_.states_).last(count_); }

    StateGraph& graph_;
    size_t count_;
  };

  // `name` is for error messages: give the model's file name.
  explicit StateGraph(std::string name, Clips clips = {});

  // All of these throw Error for a missing clip or a second state of the same name.
  Builder Add(const std::string& state) { return Add(state, state); }
  Builder Add(const std::string& state, std::string_view clip);
  Builder Add(Clip clip);  // a state named after a clip made in code
  // The states `stem`0, `stem`1... with the clips of the same names, or with the clips given.
  Builder AddVariants(const std::string& stem, int count);
  Builder AddVariants(const std::string& stem, const std::vector<std::string>& clips);

  // States added from now on that name `clip` play `other` instead.
  void Substitute(const std::string& clip, const std::string& other) { substitutes_[clip] = other; }

  const std::string& Name() const { return name_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Channel>& Channels() const { return channels_; }
  const std::vector<std::string>& Parameters() const { return parameters_; }
  bool HasState(std::string_view state) const;
  int StateIndex(std::string_view state) const;  // throws Error when there is none

 private:
  void AddState(const std::string& name, std::shared_ptr<const Clip> clip);
  std::shared_ptr<const Clip> FindClip(const std::string& state, std::string_view clip) const;

  std::string name_;
  Clips clips_;
  std::map<std::string, std::string, std::less<>> substitutes_;
  std::vector<State> states_;
  std::vector<Channel> channels_;
  std::vector<std::string> parameters_;
};

}  // namespace engine
