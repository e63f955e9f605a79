/*
 * Draws random actions by weight and plays them on the session, mostly aimed at controls that can
 * be reached at that moment. The choices come from the session's own random stream, so their order
 * is part of what a seed repeats. An added or reordered draw changes the rest of the run.
 */
#include "playtest/monkey.h"

#include "engine/platform/device.h"
#include "engine/ui/queries.h"

namespace playtest {
namespace {

using engine::RandomStream;
using engine::Vec2;

constexpr float kAimedShare = 0.85f;
// From a minute to about eight days ahead, and once a little over an hour back.
constexpr double kClockJumps[] = {60, 600, 3700, 90'000, 700'000, -3700};  // seconds

template <typename List>
const auto& Pick(RandomStream& random, const List& list) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// Braces fix the order of the two draws, x before y; in a call's parentheses it would be up to the
// compiler.
Vec2 Anywhere(RandomStream& random) { return Vec2{random.Value(), random.Value()} * engine::Screen::Size(); }

Vec2 Target(RandomStream& random) {
  const auto controls = engine::ReachableControls();
  // Without controls there is nothing to pick from, and Pick needs a list that is not empty.
  // Otherwise about 15 in 100 points ignore the controls.
  if (controls.empty() || random.Value() > kAimedShare) return Anywhere(random);
  return engine::ScreenBox(*Pick(random, controls)).Center();
}

void Tap(Session& session) { session.TapAt(Target(session.Random())); }

// With no pause after it, so that the next action falls on whatever is still opening.
void HastyTap(Session& session) {
  const Vec2 point = Target(session.Random());
  session.Drag(point, point, 0);
}

void Hold(Session& session) {
  const Vec2 point = Target(session.Random());
  session.Drag(point, point, session.Random().Range(0.3f, 2.f));
}

void Drag(Session& session) {
  const Vec2 from = Target(session.Random());
  session.Drag(from, Anywhere(session.Random()));
}

void Back(Session& session) { session.Back(); }

void Wait(Session& session) { session.Wait(session.Random().Range(0.1f, 3.f)); }

void ChangeVideoAnswer(Session& session) {
  const bool succeeds = session.Random().Value() < 0.5f;
  session.AnswerVideosWith(succeeds ? sdk::AdPlayResultCode::成功
                                    : Pick(session.Random(), sdk::kAdOutcomes).code);
}

void JumpClock(Session& session) { engine::Clock::Shift(Pick(session.Random(), kClockJumps)); }

// The percentages must add up to 100, or some rolls in ActOnce would do nothing or some actions
// come up less often than stated.
constexpr struct {
  int percent;
  void (*act)(Session&);
} kActions[] = {{50, Tap}, {10, HastyTap},         {8, Hold},     {10, Drag}, {8, Back},
                {8, Wait}, {3, ChangeVideoAnswer}, {3, JumpClock}};

void ActOnce(Session& session) {
  // A roll of 63 falls to 13 after Tap, to 3 after HastyTap and to -5 at Hold, which is then
  // played.
  int roll = session.Random().Range(0, 100);
  for (const auto& action : kActions) {
    roll -= action.percent;
    if (roll < 0) return action.act(session);
  }
}

}  // namespace

void RunMonkey(Session& session, int actions) {
  const auto videoAnswer = session.VideoAnswer();
  for (; actions > 0; --actions) {
    ActOnce(session);
    // Any action may have asked to leave the game, so the request is dropped before the next one.
    engine::Device::CancelQuit();
  }
  // Puts back the answer from before the run, so later script commands do not inherit a random
  // one.
  session.AnswerVideosWith(videoAnswer);
}

}  // namespace playtest
