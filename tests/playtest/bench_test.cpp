/*
 * Takes timings of a battle in level 2 and checks that the named passes are reported, with no
 * upper limit on what they may cost.
 */
#include <gmock/gmock.h>

#include "playtest/battle.h"

namespace {

TEST(Bench, TimesEachPassOfABattlesFrames) {
  playtest::Session session;
  playtest::EnterLevel(session, 2);
  const playtest::Json bench = playtest::Bench(session, 0.3f);
  for (const char* pass : {"clear", "first_person", "scenery", "sky", "figures", "effects", "canvas"}) {
    ASSERT_TRUE(bench["passes"].contains(pass)) << pass;
    EXPECT_GE(bench["passes"][pass].get<double>(), 0) << pass;
  }
  // A cheap pass may come out as 0, but a bench that measured nothing must fail here.
  EXPECT_GT(bench["passes"]["scenery"].get<double>(), 0);
  EXPECT_GT(bench["frame_ms"].get<double>(), 0);
}

}  // namespace
