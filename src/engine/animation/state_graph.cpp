/*
 * Collects states and resolves the names in them while the graph is built. Each Add stores its
 * states at the end of the list and returns a builder, whose calls edit the last `count_` states.
 * A builder must therefore be used before the next Add, or it would edit the newer states.
 */
#include "engine/animation/state_graph.h"

#include <algorithm>

#include "engine/core/error.h"

namespace engine {
namespace {

// The index of an item, which is appended first if it is new.
template <class T>
int Intern(std::vector<T>& items, T item) {
  // Items are only ever appended, so an index that was handed out stays valid.
  const size_t index = std::ranges::find(items, item) - items.begin();
  if (index == items.size()) items.push_back(std::move(item));
  return static_cast<int>(index);
}

}  // namespace

using Builder = StateGraph::Builder;

Builder& Builder::Loop() {
  for (State& state : States()) state.loops = true;
  return *this;
}

Builder& Builder::Speed(float factor) {
  for (State& state : States()) state.speed = factor;
  return *this;
}

Builder& Builder::Fade(float seconds) {
  for (State& state : States()) state.fade = seconds;
  return *this;
}

Builder& Builder::Require(std::string_view parameter, int value) {
  const int index = Intern(graph_.parameters_, std::string(parameter));
  for (State& state : States()) state.conditions.push_back({index, value});
  return *this;
}

// The number of variants goes along as the modulus: with 4 of them, a parameter of 5 leads to
// variant 1.
Builder& Builder::ChosenBy(std::string_view parameter) {
  const int index = Intern(graph_.parameters_, std::string(parameter));
  int variant = 0;
  for (State& state : States()) {
    state.conditions.push_back({index, variant++, static_cast<int>(count_)});
  }
  return *this;
}

// Replaces an earlier list, whereas conditions add up.
Builder& Builder::From(const std::vector<std::string>& states) {
  for (State& state : States()) state.from = states;
  return *this;
}

Builder& Builder::Then(std::string_view next) {
  for (State& state : States()) state.next = next;
  return *this;
}

StateGraph::StateGraph(std::string name, Clips clips) : name_(std::move(name)), clips_(std::move(clips)) {}

Builder StateGraph::Add(const std::string& state, std::string_view clip) {
  AddState(state, FindClip(state, clip));
  return {*this, 1};
}

Builder StateGraph::Add(Clip clip) {
  // The clip also joins the graph's own, so states added later can name it.
  clips_.push_back(std::make_shared<const Clip>(std::move(clip)));
  AddState(clips_.back()->Name(), clips_.back());
  return {*this, 1};
}

Builder StateGraph::AddVariants(const std::string& stem, int count) {
  std::vector<std::string> clips;
  for (int i = 0; i < count; ++i) clips.push_back(stem + std::to_string(i));
  return AddVariants(stem, clips);
}

Builder StateGraph::AddVariants(const std::string& stem, const std::vector<std::string>& clips) {
  // The builders returned here are dropped; the one below spans all the variants at once.
  for (size_t i = 0; i < clips.size(); ++i) Add(stem + std::to_string(i), clips[i]);
  return {*this, clips.size()};
}

bool StateGraph::HasState(std::string_view state) const {
  return std::ranges::find(states_, state, &State::name) != states_.end();
}

int StateGraph::StateIndex(std::string_view state) const {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found == states_.end()) throw Error("{}: there is no state '{}'", name_, state);
  return static_cast<int>(found - states_.begin());
}

void StateGraph::AddState(const std::string& name, std::shared_ptr<const Clip> clip) {
  // Checked before anything is appended, so a refused name leaves the list of states as it was.
  if (HasState(name)) throw Error("{}: there are two states named '{}'", name_, name);
  State& state = states_.emplace_back();
  state.name = name;
  state.clip = std::move(clip);
  for (const Track& track : state.clip->Tracks()) {
    // States that move the same property of the same node share one channel, which lets a pose
    // fade between their tracks.
    state.channels.push_back(Intern(channels_, Channel{track.node, track.property}));
  }
}

std::shared_ptr<const Clip> StateGraph::FindClip(const std::string& state, std::string_view clip) const {
  // Looked up once, not followed further: with A replaced by B and B by C, a state that names A
  // plays B. The state keeps its own name.
  if (const auto other = substitutes_.find(clip); other != substitutes_.end()) clip = other->second;
  const auto found = std::ranges::find(clips_, clip, &Clip::Name);
  if (found == clips_.end()) {
    throw Error("{}: the state '{}' names the missing clip '{}'", name_, state, clip);
  }
  return *found;
}

}  // namespace engine
