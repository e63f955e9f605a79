/*
 * Feeds raw finger, mouse and key events and checks what the game sees of them step by step.
 * Events wait until a step takes them up, and those that would hide one another, such as a press
 * and its release, are spread over several steps.
 */
#include "engine/platform/input.h"

#include "support/world_test.h"

namespace engine {
namespace {

using InputTest = WorldTest;
using enum TouchPhase;

TEST_F(InputTest, AFlickWithinOneFrameIsSpreadOverSteps) {
  Input::FeedFingerDown(3, {10, 10});
  Input::FeedFingerMove(3, {15, 10});
  Input::FeedFingerMove(3, {30, 20});
  Input::FeedFingerUp(3, {30, 20});
  // Both moves fall into one step, so its delta is the whole way from (10, 10) to (30, 20).
  const struct {
    TouchPhase phase;
    Vec2 position, delta;
  } steps[] = {{kBegan, {10, 10}, {0, 0}}, {kMoved, {30, 20}, {20, 10}}, {kEnded, {30, 20}, {0, 0}}};
  for (const auto& expected : steps) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, expected.phase);
    EXPECT_EQ(Input::Touches()[0].position, expected.position);
    EXPECT_EQ(Input::Touches()[0].delta, expected.delta);
  }
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, FingersAreIndependentAndAHoveringMouseIsNone) {
  Input::FeedFingerDown(5, {1, 1});
  Input::FeedFingerDown(2, {2, 2});
  Input::FeedFingerMove(Input::kMouseFinger, {7, 8});
  Step();
  Input::FeedFingerMove(2, {4, 2});
  Step();
  ASSERT_EQ(Input::Touches().size(), 2u);
  // Touches are listed in the order the fingers came down, not by number: finger 5 rests while
  // finger 2 has moved.
  EXPECT_EQ(Input::Touches()[0].phase, kStationary);
  EXPECT_EQ(Input::Touches()[1].phase, kMoved);
  EXPECT_EQ(Input::MousePosition(), Vec2(7, 8));
  EXPECT_FALSE(Input::MouseHeld());
}

TEST_F(InputTest, EveryQuickKeyPressIsSeenOnce) {
  // Two full presses arrive before the first step; merged into one state they would end as not
  // held and go unseen.
  for (const bool down : {true, false, true, false}) Input::FeedKey(Key::kBack, down);
  int presses = 0;
  for (int step = 0; step < 6; ++step) {
    Step();
    presses += Input::KeyPressed(Key::kBack);
  }
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(Input::KeyHeld(Key::kBack));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
  Input::FeedFingerDown(1, {1, 1});
  Input::FeedKey(Key::kSpace, true);
  Input::FeedCancel();
  Step();
  // The cancel came after the press, so the press still gets a step of its own.
  EXPECT_TRUE(Input::KeyHeld(Key::kSpace));
  Step();
  EXPECT_EQ(Input::Touches()[0].phase, kCanceled);
  EXPECT_FALSE(Input::KeyHeld(Key::kSpace));
}

}  // namespace
}  // namespace engine
