#include "engine/platform/step_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StepPacer, AMinuteIsAMinuteOnAnyDisplay) {
  for (const int rate : {12, 30, 50, 59, 60, 75, 144}) {
    StepPacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 60 * rate; ++frame) steps += pacer.StepsFor(1.0 / rate);
    EXPECT_NEAR(steps, 3600, 1) << rate << " Hz";
  }
}

TEST(StepPacer, JitterAtSixtyHertzDoesNotStutter) {
  StepPacer pacer;
  for (int frame = 0; frame < 600; ++frame)
    ASSERT_EQ(pacer.StepsFor(1 / 60.0 + (frame % 2 ? 0.002 : -0.002)), 1);
}

TEST(StepPacer, AStallIsNotMadeUpFor) {
  StepPacer pacer;
  EXPECT_EQ(pacer.StepsFor(10), StepPacer::kMostStepsAFrame);
  EXPECT_EQ(pacer.StepsFor(1 / 60.0), 1);
}

// A frame that readied what comes next, behind a loading panel say, moves the game on by one step only.
TEST(StepPacer, AFrameThatReadiedIsWaitedFor) {
  StepPacer pacer;
  EXPECT_EQ(pacer.StepsFor(0.3, 1), 1);
  EXPECT_EQ(pacer.StepsFor(1 / 60.0), 1);
  EXPECT_EQ(pacer.StepsFor(0.06), 3);
}

}  // namespace
}  // namespace engine
