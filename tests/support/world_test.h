// The fixture of tests that step the real engine without a window.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/world.h"

// Gives each test a world of its own that starts at a fixed date and moves only when stepped, and
// checks at the end that the log counts exactly as many failures as the test expected.
class WorldTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(engine::Log::FailureCount(), expectedFailures) << "failed callbacks"; }

  void Step(int steps = 1) {
    while (steps-- > 0) world.Step();
  }

  engine::World world{{.startDate = engine::Clock::Date(2030, 1, 1, 12)}};
  // A test that provokes failures sets this to their number.
  int expectedFailures = 0;
};

// EXPECT_TRUE(Near(object.Position(), {1, 2, 3}));
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
  if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
