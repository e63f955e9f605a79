/*
 * Turns the words of a script line into calls on the session and the other playtest modules. A
 * table pairs each usage text with a function, which reads its numbers through Call; that parses
 * them, fills in optional ones and throws Failure on text it cannot use. Results such as a fight
 * or the state go out as JSON through Call::Print.
 */
#include "playtest/commands.h"

#include <ostream>

#include "playtest/battle.h"
#include "playtest/campaign.h"
#include "playtest/monkey.h"
#include "sdk/parsing.h"

namespace playtest {
namespace {

// Script coordinates are fractions of the screen: 0.5 0.25 on a screen of 800 by 400 gives (400,
// 100). It reads two arguments from `index` on, so the end of a drag starts at index 2.
engine::Vec2 ScreenPoint(const Call& call, size_t index) {
  return engine::Vec2(call.Number(index), call.Number(index + 1)) * engine::Screen::Size();
}

void SetVideoAnswer(const Call& call) {
  const sdk::AdPlayResultCode code{call.Count(0)};
  // Count has already refused negative numbers, so the upper bound is enough.
  if (code > sdk::AdPlayResultCode::未知) throw Failure("a result code is from 0 to 7");
  call.session.AnswerVideosWith(code);
}

void RunCampaign(const Call& call) {
  // Each fight is printed as it ends, so the lost tries before a Failure still show.
  PlayCampaign(call.session, call.Count(0, kLastLevel),
               [&call](const FightResult& fight) { call.Print(fight.AsJson()); });
}

constexpr Command kCommands[] = {
    {"wait S", [](const Call& call) { call.session.Wait(call.Seconds(0)); }},
    {"until NAME [S]",
     [](const Call& call) { call.session.Until(call.arguments[0], call.Seconds(1, Session::kPatience)); }},
    {"tap NAME", [](const Call& call) { call.session.Tap(call.arguments[0]); }},
    {"drag X0 Y0 X1 Y1",
     [](const Call& call) { call.session.Drag(ScreenPoint(call, 0), ScreenPoint(call, 2)); }},
    {"back", [](const Call& call) { call.session.Back(); }},
    {"monkey N", [](const Call& call) { RunMonkey(call.session, call.Count(0)); }},
    {"clock S", [](const Call& call) { engine::Clock::Shift(call.Number(0)); }},
    {"video CODE", SetVideoAnswer},
    {"open PANEL", [](const Call& call) { OpenPanel(call.arguments[0]); }},
    {"level N", [](const Call& call) { EnterLevel(call.session, call.Count(0)); }},
    {"fight [S]",
     [](const Call& call) { call.Print(Fight(call.session, call.Seconds(0, kLongestFight)).AsJson()); }},
    {"campaign [LAST]", RunCampaign},
    {"crowd N", [](const Call& call) { KeepCrowd(call.session, call.Count(0)); }},
    {"bench S", [](const Call& call) { call.Print(Bench(call.session, call.Seconds(0))); }},
    {"shot FILE", [](const Call& call) { call.session.Shot(call.arguments[0]); }},
    {"state", [](const Call& call) { call.Print(State()); }},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

float Call::Number(size_t index, float fallback) const {
  if (index >= arguments.size()) return fallback;
  const std::optional<float> number = sdk::ParseFloat(arguments[index]);
  if (!number) throw Failure(arguments[index] + " is not a number");
  return *number;
}

float Call::Seconds(size_t index, float fallback) const {
  // The fallback must not be negative: the message below reads arguments[index], which does not
  // exist when the argument was left out.
  const float seconds = Number(index, fallback);
  if (seconds < 0) throw Failure(arguments[index] + " is not a length of time");
  return seconds;
}

int Call::Count(size_t index, int fallback) const {
  if (index >= arguments.size()) return fallback;
  // Unreadable text becomes -1 and so ends in the same Failure as a negative number.
  const int count = sdk::ParseInt(arguments[index]).value_or(-1);
  if (count < 0) throw Failure(arguments[index] + " is not a whole number from 0 up");
  return count;
}

// endl flushes, so whoever reads the output through a pipe gets each line at once.
void Call::Print(const Json& line) const { output << sdk::AsText(line) << std::endl; }

}  // namespace playtest
