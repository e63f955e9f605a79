/*
 * Runs all tweens from one shared list that owns their states, while handles hold weak pointers.
 * `AdvanceAll` passes each live state to `Advance`, which counts time, has `begin` read the start
 * value once, applies the eased progress and calls the callbacks. Options only change fields of
 * the state. States that have ended, were killed or lost their target leave the list after the
 * pass.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/guard.h"

namespace engine {

struct Tween::State {
  bool IsAlive() const { return !ended && !killed && target; }
  void Advance();
  float ProgressAt(double plays) const;

  Ref<Object> target;
  float seconds = 0;
  Begin begin;
  Apply apply;
  std::function<void()> onUpdate, onComplete;
  Ease ease = Ease::kOutQuad;
  LoopKind loopKind = LoopKind::kRestart;
  int loops = 1;
  float pace = 1;
  double elapsed = 0;  // negative during the delay
  bool unscaled = false, paused = false, ended = false, killed = false;
};

namespace {

struct Tweens {
  std::vector<std::shared_ptr<Tween::State>> all;
};

void SetAll(const Object& target, bool Tween::State::*flag, bool value) {
  for (const auto& tween : Service<Tweens>().all) {
    if (tween->target.Get() == &target) *tween.*flag = value;
  }
}

}  // namespace

// The whole part of `plays` is the play and the rest its time: 1.25 back and forth is play 1,
// which runs backwards, so 0.75 is eased.
float Tween::State::ProgressAt(double plays) const {
  // At the end the last play is shown in full, where `floor` would begin another. Two plays back
  // and forth thus finish at the start value.
  const double play = ended ? loops - 1 : std::floor(plays);
  const float time = ended ? 1 : static_cast<float>(plays - play);
  const bool backwards = loopKind == LoopKind::kBackAndForth && std::fmod(play, 2) == 1;
  return Eased(ease, backwards ? 1 - time : time);
}

void Tween::State::Advance() {
  constexpr double kRounding = 1e-5;
  const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (paused || delta == 0) return;
  // The pace applies to the delay too: a delay of 1 at pace 2 takes half a second.
  elapsed += delta * pace;
  if (elapsed < 0) return;
  // Must precede the use of `seconds`, which `begin` may change.
  if (!apply) apply = begin(seconds);
  // The tolerance lets a tween end now when its summed steps fall just short, not one step later.
  ended = loops != kForever && elapsed + kRounding >= seconds * loops;
  apply(ProgressAt(seconds > 0 ? elapsed / seconds : 0));
  if (onUpdate) onUpdate();
  // `onUpdate` or the setter may have killed the tween.
  if (ended && !killed && onComplete) onComplete();
}

void Tween::AdvanceAll() {
  auto& all = Service<Tweens>().all;
  // Callbacks may start tweens, which grows the vector, so it is walked by index. The new ones
  // first advance in the next pass.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    State& tween = *all[i];
    if (tween.IsAlive()) Guarded(*tween.target, [&] { tween.Advance(); });
  }
  std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
}

Tween Tween::Start(Object& target, float seconds, Begin begin) {
  Tween tween;
  // The arguments fill the first fields of `State` in their order, so that order matters.
  tween.state_ =
      Service<Tweens>().all.emplace_back(std::make_shared<State>(target, seconds, std::move(begin)));
  return tween;
}

template <typename Change>
Tween Tween::Changed(Change change) const {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::With(Ease ease) const {
  return Changed([&](State& state) { state.ease = ease; });
}

Tween Tween::Loops(int plays, LoopKind kind) const {
  return Changed([&](State& state) {
    // Any negative number means forever, and 0 counts as one play.
    state.loops = plays < 0 ? kForever : std::max(plays, 1);
    state.loopKind = kind;
  });
}

Tween Tween::Delay(float seconds) const {
  // Sets the clock back. A tween that has already begun keeps its start value, as `begin` is not
  // called again.
  return Changed([&](State& state) { state.elapsed = -seconds; });
}

Tween Tween::Pace(float factor) const {
  return Changed([&](State& state) { state.pace = factor; });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Changed([&](State& state) { state.unscaled = unscaled; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Changed([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Changed([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsAlive() const {
  const auto state = state_.lock();
  return state && state->IsAlive();
}

void Tween::Pause() const {
  Changed([](State& state) { state.paused = true; });
}

void Tween::Play() const {
  Changed([](State& state) { state.paused = false; });
}

void Tween::Kill() const {
  // Only a mark, so a tween may kill itself from its own callback; `AdvanceAll` drops the state
  // later.
  Changed([](State& state) { state.killed = true; });
}

void Tween::PauseAll(const Object& target) { SetAll(target, &State::paused, true); }

void Tween::PlayAll(const Object& target) { SetAll(target, &State::paused, false); }

void Tween::KillAll(const Object& target) { SetAll(target, &State::killed, true); }

}  // namespace engine
