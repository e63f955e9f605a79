/*
 * Plays the first level through a playtest session, once as a slow reader driven by a bot and once
 * by dragging and tapping in answer to its hints. A hint is recognised by the pause it puts on the
 * game, so both tests watch the time scale to know when one is up. Newcomer sets the pace: it
 * holds the bot back while he reads or idles, yet steps the session each time, so the battle goes
 * on around him.
 */
#include <gtest/gtest.h>

#include "battle/camera/camera_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "framework/panels/ui_manager.h"
#include "framework/time_scale.h"
#include "playtest/battle.h"
#include "playtest/bot.h"
#include "playtest/finding.h"

namespace hud {
namespace {

using engine::Time;
using framework::EnumUIType;
using framework::IsOpen;
using framework::TimeScale;

// A new player in the first level: he reads each hint for three to six seconds before he does what it
// says, stands a while longer once it is gone, and aims and reacts at a third of the scripted player's pace.
class Newcomer {
 public:
  explicit Newcomer(playtest::Session& session) : session(session), bot(session.Random()) {}

  // A hint is counted on the step its pause begins, and both deadlines are drawn then. Up at 10 s
  // with draws of 4 and 5, it is acted on from 14 s, and he stands idle until 19 s if it goes
  // before that.
  void Step() {
    const bool isHint = TimeScale::GetCurIsPause();
    if (isHint && !wasHint) {
      ++hints;
      readsUntil = Time::UnscaledNow() + session.Random().Range(3.f, 6.f);
      idlesUntil = readsUntil + session.Random().Range(3.f, 6.f);
    }
    wasHint = isHint;
    const bool isIdle = Time::UnscaledNow() < (isHint ? readsUntil : idlesUntil);
    // The short circuit leaves steps alone while he is idle, so the bot plays on every third step
    // he is free to act.
    if (!isIdle && ++steps % kPace == 0) bot.Play();
    session.Step();
  }

  int hints = 0;

 private:
  static constexpr int kPace = 3;  // steps to one of the scripted player's

  playtest::Session& session;
  playtest::Bot bot;
  double readsUntil = 0, idlesUntil = 0;
  bool wasHint = false;
  long steps = 0;
};

bool IsOver() {
  return IsOpen(EnumUIType::WinPanel) || IsOpen(EnumUIType::RelivePanel) || IsOpen(EnumUIType::LostPanel);
}

TEST(FirstLevel, ASlowReaderWinsItAtTheFirstTry) {
  for (const uint64_t seed : {1, 2, 3}) {
    playtest::Session session(app::GameSettings{.world = {.seed = seed}});
    ASSERT_TRUE(data::PlayerState().isNeedGuide) << "a new player";
    playtest::EnterLevel(session, 0);
    Newcomer newcomer(session);
    while (!IsOver() && Time::UnscaledNow() < playtest::kLongestFight) newcomer.Step();
    EXPECT_TRUE(IsOpen(EnumUIType::WinPanel)) << "seed " << seed;
    EXPECT_GT(battle::Player::instance->curHp, battle::Player::instance->HP / 2) << "seed " << seed;
    EXPECT_EQ(newcomer.hints, 3) << "swipe, fire and reload";
  }
}

// The swipe hint is the one that shows DragObj, so a pause without it is taken for the fire hint.
bool WaitForHint(playtest::Session& session, bool isSwipe) {
  return session.WaitFor(
      [isSwipe] { return TimeScale::GetCurIsPause() && playtest::IsShowing("DragObj") == isSwipe; }, 60);
}

TEST(FirstLevel, TheShotThatTheFireHintAsksForIsAHeadShot) {
  const engine::Vec2 swipes[] = {{30, 0}, {-300, 0}, {250, 120}, {40, -200}};  // pixels
  for (const engine::Vec2 swipe : swipes) {
    playtest::Session session;
    playtest::EnterLevel(session, 0);
    ASSERT_TRUE(WaitForHint(session, true));
    const engine::Vec2 middle = engine::Screen::Size() / 2.f;
    session.Drag(middle, middle + swipe);
    ASSERT_TRUE(WaitForHint(session, false)) << "the fire hint";
    session.Tap("FightBtn");
    session.Wait(0.5f);
    EXPECT_EQ(data::PlayerState().HeadKillNum, 1) << swipe.x << ", " << swipe.y;
    const float yaw = battle::CameraManager::instance->object().EulerAngles().y;
    session.Drag(middle, middle + engine::Vec2{-200, 0});
    session.Wait(0.5f);
    EXPECT_GT(std::abs(engine::DeltaAngle(yaw, battle::CameraManager::instance->object().EulerAngles().y)), 5)
        << "the view is his again";
  }
}

}  // namespace
}  // namespace hud
