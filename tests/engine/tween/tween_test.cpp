/*
 * Runs tweens on one box in simulated time and reads its transform back. A tween moves the box as
 * the world runs, so a test can still shift the box, hide it or add a callback between making the
 * tween and the run. FAIL() inside OnComplete marks the tweens that must end without completing.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "support/world_test.h"

using namespace engine;

namespace {

struct TweenTest : WorldTest {
  Object& box = Object::Create("box");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  Tween::Move(box, Axis::kX, 14, 1).Delay(0.5f);
  // The start is read when the delay ends, so it is 10, not 0. After 1 s the move is half done and
  // easing out has covered 1 - 0.5 * 0.5 = 0.75 of the 4 units, which gives 13.
  box.SetPosition({10, 3, 0});
  world.Run(1);
  EXPECT_TRUE(Near(box.Position(), {13, 3, 0}));
}

TEST_F(TweenTest, LoopsAreTotalPlaysAndOnlyUnscaledOnesRunInAPause) {
  int completions = 0;
  Time::SetScale(0);
  Tween::Scale(box, 3, 0.5f);
  // Two loops are one trip out and one back: at 0.5 s the box is at kUp, at 1 s it is home, and
  // completion is reported once, not per loop. The scaling above stands still because the time
  // scale is 0.
  Tween::LocalMove(box, kUp, 0.5f).Loops(2, LoopKind::kBackAndForth).Unscaled().OnComplete([&] {
    ++completions;
  });
  world.Run(0.5f);
  EXPECT_TRUE(Near(box.Position(), kUp));
  world.Run(2);
  EXPECT_TRUE(Near(box.Position(), kZero));
  EXPECT_TRUE(Near(box.LocalScale(), kOne));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OutlastsHidingButNotItsTarget) {
  const Tween tween = Tween::Move(box, kUp, 1).OnComplete([] { FAIL(); });
  box.SetActive(false);
  world.Run(0.5f);
  EXPECT_GT(box.Position().y, 0.5f);
  box.Destroy();
  world.Run(1);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, OneThatKillsItselfDoesNotComplete) {
  const Tween tween = Tween::Move(box, kUp, 1).OnComplete([] { FAIL(); });
  tween.OnUpdate([tween] { tween.Kill(); });
  world.Run(2);
  EXPECT_LT(box.Position().y, 0.1f);
}

TEST_F(TweenTest, TurnsTheShortWayUnlessAskedForTheFullAngle) {
  // The short way to 270 is -90, so halfway is -45, read as 315. The full angle passes 135
  // instead.
  for (const auto& [turn, halfway] : {std::pair(Turn::kShortest, 315.f), {Turn::kFullAngle, 135.f}}) {
    box.SetRotation(kNoRotation);
    Tween::Rotate(box, {0, 270, 0}, 1, turn).With(Ease::kLinear);
    world.Run(0.5f);
    EXPECT_NEAR(box.EulerAngles().y, halfway, 0.1f);
    // Half of this turn is still to run and would fight the next case over the rotation.
    Tween::KillAll(box);
  }
}

TEST_F(TweenTest, APathGoesAtItsSpeedAndAShakeEndsAtRest) {
  // The last argument is a speed: the path is 2 + 4 = 6 units long, and 2 s at 2 units per second
  // end 2 units into the second leg, facing along it.
  Tween::Path(box, {.points = {{0, 0, 2}, {4, 0, 2}}, .lookAhead = true}, 2).With(Ease::kLinear);
  world.Run(2);
  EXPECT_TRUE(Near(box.Position(), {2, 0, 2}));
  EXPECT_TRUE(Near(box.Forward(), kRight));
  world.Run(1);
  Tween::Path(box, {.points = {{8, 0, 2}}}, 2).With(Ease::kLinear).Delay(1);
  box.SetPosition({6, 0, 2});
  world.Run(1.5f);
  EXPECT_TRUE(Near(box.Position(), {7, 0, 2}));  // from where the delay left it, at the same speed
  world.Run(1);
  box.SetPosition({4, 0, 2});
  Tween::ShakePosition(box, 1, {.strength = {0, 10, 0}});
  world.Run(0.1f);
  EXPECT_TRUE(Near(box.Position(), {4, 10, 2}, 0.1f));
  world.Run(1);
  EXPECT_TRUE(Near(box.Position(), {4, 0, 2}));
}

}  // namespace
