// The bot's eyes: it knows of a thing only what the picture shows, and it answers it as late as a person.
#include "playtest/sight.h"

#include <gmock/gmock.h>

#include <map>
#include <ranges>

#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/scenery/skinned_mesh_combine.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/queries.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"
#include "playtest/battle.h"
#include "playtest/bot.h"
#include "playtest/finding.h"
#include "playtest/targets.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kLevel = 2;

// A battle in level 2, entered anew for each test. The tests turn the rig or change the screen,
// and then ask what the bot could see at that moment.
struct Eyes : testing::Test {
  Eyes() {
    // Set before the level is entered, because with the guide on a hint can hold the battle, as
    // the Hints test at the end relies on.
    data::PlayerState().isNeedGuide = false;
    EnterLevel(session, kLevel);
  }

  static Object& Rig() { return battle::CameraManager::instance->object(); }
  static const Object& Eye() { return battle::CameraManager::instance->mainCameraTf->object(); }

  // The first in the level's own order, not the nearest, judged by whether its head can be seen.
  // The result is empty when there is none, so the tests wait for one before they use it.
  static Ref<enemies::Enemy> EnemyInSight() {
    for (const auto& enemy : battle::LevelManager::instance->LevelEnemys) {
      if (enemy && IsInSight(enemy->headPoint->Position(), enemy->object(), Eyesight::Now())) return enemy;
    }
    return {};
  }

  Session session;
};

TEST_F(Eyes, SeeOnlyWhatIsInThePictureAndInTheOpen) {
  // Multiplying by (1, 0, 1) takes out the slope of the view, and -0.6 then tilts it: from a level
  // view this looks about 31 degrees down.
  Rig().SetRotation(LookRotation(Rig().Forward() * Vec3(1, 0, 1) + Vec3(0, -0.6f, 0)));  // the ground ahead
  const Vec3 eye = Eye().Position(), ahead = Eye().Forward();
  const auto ground = RayCast(eye, ahead);
  ASSERT_TRUE(ground) << "the view should meet the ground";
  const Object& owner = battle::Player::instance->object();

  // The last three points each try another reason for not seeing: 1 m beyond where the ray struck,
  // 5 m behind the eye, and 80 degrees to the side. If the ground is 3 m off, the first lies at
  // 1.5 m and the second at 4 m.
  const struct {
    const char* where;
    Vec3 point;
    bool isSeen;
  } kCases[] = {
      {"before the ground", eye + ahead * (ground->distance / 2), true},
      {"under the ground", eye + ahead * (ground->distance + 1), false},
      {"behind the eye", eye - ahead * 5.f, false},
      {"beside the picture", eye + AngleAxis(80, kUp) * ahead * 3.f, false},
  };
  for (const auto& [where, point, isSeen] : kCases) {
    EXPECT_EQ(IsInSight(point, owner, Eyesight::Now()), isSeen) << where;
  }
}

// A world point that shows at that fraction of the screen, `depth` metres ahead.
Vec3 PointAt(Vec2 fraction, float depth) {
  return battle::CameraManager::instance->mainCameraTf->ViewportToWorld(Vec3(fraction, depth));
}

// Lets PointAt place a world point behind a control: a centre at (640, 360) on a screen of 1280 by
// 720 gives (0.5, 0.5).
Vec2 FractionOf(const Object& control) { return ScreenBox(control).Center() / engine::Screen::Size(); }

TEST_F(Eyes, MakeOutNothingInTheFogOrUnderWhatCoversTheScreen) {
  // The cast to a reference throws if another screen is current, so the test cannot go on with the
  // wrong one.
  hud::GamePanel& hud = dynamic_cast<hud::GamePanel&>(*battle::BattleScreen::current);
  const Eyesight clear = Eyesight::Now();
  ASSERT_GT(clear.clearDepth, 10) << "the fog should let the near street through";
  EXPECT_TRUE(clear.MakesOut(PointAt({0.5f, 0.5f}, 5)));
  EXPECT_FALSE(clear.MakesOut(PointAt({0.5f, 0.5f}, clear.clearDepth + 1))) << "in the fog";
  EXPECT_FALSE(clear.MakesOut(PointAt(FractionOf(*hud.FightBtn), 5))) << "under the fire button";

  hud.ShowRoleHurt(true);
  session.Step();
  const Ref<Object> stain = FindVisible("roleHurt/stain");
  ASSERT_TRUE(stain);
  EXPECT_FALSE(Eyesight::Now().MakesOut(PointAt(FractionOf(*stain), 5))) << "under the blood";
  // The same point is tried before and after the wait, so only the fading of the stain can change
  // the answer.
  session.Wait(1);
  EXPECT_TRUE(Eyesight::Now().MakesOut(PointAt(FractionOf(*stain), 5))) << "once the blood has faded";

  hud.ShowJuJi(true);
  session.Step();
  const Eyesight scoped = Eyesight::Now();
  EXPECT_TRUE(scoped.MakesOut(PointAt({0.5f, 0.55f}, 5))) << "in the lens";
  EXPECT_FALSE(scoped.MakesOut(PointAt({0.1f, 0.5f}, 5))) << "under the scope's mask";
}

TEST_F(Eyes, AimAtWhatIsDrawnOfAFigure) {
  ASSERT_TRUE(session.WaitFor([] { return static_cast<bool>(EnemyInSight()); }));
  Object& figure = EnemyInSight()->object();
  // A hit shape hangs under its bone, so it is found by the name of its parent. A missing one
  // throws, since an empty result would be dereferenced below.
  const auto shape = [&](std::string_view bone) {
    for (const auto& part : figure.GetAllInChildren<Collider>()) {
      if (part->object().Parent() && part->object().Parent()->name == bone) return part;
    }
    throw std::runtime_error("no hit shape on " + std::string(bone));
  };
  const struct {
    const char* bone;
    float least, most;  // metres that the drawn part reaches across
  } kParts[] = {{"skull", 0.08f, 0.3f}, {"chest", 0.1f, 0.4f}, {"forearm_l", 0.03f, 0.12f}};
  for (const auto& [bone, least, most] : kParts) {
    const Ref<Collider> part = shape(bone);
    const auto drawn = DrawnPart(*part, figure);
    ASSERT_TRUE(drawn) << bone;
    EXPECT_LT(Distance(drawn->centre, part->WorldShape().position), 0.4f) << bone;
    EXPECT_THAT(drawn->reach, testing::AllOf(testing::Gt(least), testing::Lt(most))) << bone;
  }
  figure.FindDescendant("left_arm")->DestroyNow();  // as when it has been shot off
  // The arm has to be gone before the figure is combined again, or it would still be part of what
  // is drawn.
  figure.Get<battle::SkinnedMeshCombine>()->Combine();
  // The collider of the forearm must still be found here, or shape would throw. What is lost is
  // only the drawn part, and that alone has to leave DrawnPart empty.
  EXPECT_FALSE(DrawnPart(*shape("forearm_l"), figure)) << "a lost arm is no target";
}

TEST_F(Eyes, TellAThrownThingComingOnByItsMotion) {
  const Vec3 eye(0, 1.6f, 0), start(0, 2, 10);
  // The first motion shortens the distance to the eye from about 10.0 m to 9.4 m, and the last
  // lengthens it to about 10.6 m. The fall to the side leaves it almost as it was, so moving is
  // not enough to count as coming.
  const struct {
    const char* motion;
    Vec3 to;
    bool isComing;
  } kCases[] = {
      {"flying at the eye", start + Vec3(0, -0.05f, -0.6f), true},
      {"falling away to the side", start + Vec3(0.6f, -0.3f, 0), false},
      {"lying still", start, false},
      {"going away", start + Vec3(0, 0, 0.6f), false},
  };
  for (const auto& [motion, to, isComing] : kCases) {
    // New for each case, so that no earlier motion is remembered.
    Glances glances;
    // The rig only stands in as something to be recognised again; its position is passed
    // separately.
    const Object& thing = Rig();
    EXPECT_FALSE(glances.IsComing(thing, start, eye)) << "one look shows no motion";
    // Closes the first look, so that the next position is compared with it.
    glances.Turn();
    EXPECT_EQ(glances.IsComing(thing, to, eye), isComing) << motion;
  }
}

// Fingers down and up, by step, as the bot fed them.
struct Presses {
  std::vector<long> downs, ups;

  long ShortestGap() const { return Shortest(ups, downs); }   // from letting go to pressing again
  long ShortestHold() const { return Shortest(downs, ups); }  // from pressing to letting go

  // The fewest steps from one of `starts` to each of `ends` that follows it.
  static long Shortest(const std::vector<long>& starts, const std::vector<long>& ends) {
    // This stays the result when no end follows a start, and would then pass the lower bounds in
    // the test. The counts asserted there make sure that there were presses of fire to measure.
    long shortest = 1000;
    for (const long end : ends) {
      // Searching backwards finds the latest start before the end, which needs the steps in rising
      // order. With ups at 10 and 40 and downs at 3, 18 and 52, the down at 3 has no partner, the
      // others give 8 and 12, and the shortest gap is 8.
      const auto start =
          std::ranges::find_if(starts | std::views::reverse, [end](long at) { return at < end; });
      if (start != starts.rend()) shortest = std::min(shortest, end - *start);
    }
    return shortest;
  }
};

TEST_F(Eyes, PressAndGripAgainAtAPersonsPace) {
  constexpr long kRegrip = 12, kPressGap = 6, kTapHold = 5;  // steps: 0.2 s, 0.1 s and 0.08 s
  constexpr long kLetGo = 9;  // 0.15 s, from the cross-hair slipping off to letting go of fire
  // Not a finger but a key of its own for touches on the fire button, whichever finger makes them.
  // The number must differ from the finger ids.
  constexpr int kAimFinger = 1, kButtonFinger = 2, kOnFire = 3, kSteps = 60 * 40;
  const Box2 fire = ScreenBox(*FindVisible("FightBtn"));
  std::map<int, Presses> fingers;
  Bot bot(session.Random());
  for (long step = 0; step < kSteps && battle::Player::instance; ++step) {
    bot.Play();
    session.Step();
    for (const Touch& touch : Input::Touches()) {
      // Each touch is filed under its finger, and a second time under kOnFire if it lies on the
      // button. Touches elsewhere go under 0, which is not read.
      for (const int finger : {touch.fingerId, fire.Contains(touch.position) ? kOnFire : 0}) {
        if (touch.phase == TouchPhase::kBegan) fingers[finger].downs.push_back(step);
        if (touch.phase == TouchPhase::kEnded) fingers[finger].ups.push_back(step);
      }
    }
  }
  ASSERT_GT(fingers[kButtonFinger].downs.size(), 20u) << "it should have fired often";
  ASSERT_GT(fingers[kOnFire].downs.size(), 10u) << "it should have fired often";
  EXPECT_GE(fingers[kButtonFinger].ShortestGap(), kPressGap);
  EXPECT_GE(fingers[kButtonFinger].ShortestHold(), kTapHold);
  EXPECT_GE(fingers[kOnFire].ShortestHold(), kLetGo) << "it fires on a moment after its aim has slipped";
  EXPECT_GE(fingers[kAimFinger].ShortestGap(), kRegrip);
}

TEST_F(Eyes, JudgeAnglesExactlyOnlyInThePicture) {
  // Levels the view first, so that a turn about the eye's up axis shows as a purely sideways
  // angle.
  Rig().SetRotation(LookRotation(Rig().Forward() * Vec3(1, 0, 1)));
  const Vec3 eye = Eye().Position(), ahead = Eye().Forward();
  // The factor stands for a person's error about what is out of view. On the screen it must have
  // no effect, so 20 stays 20, while behind the eye -120 becomes -120 * 1.2 = -144.
  const auto offset = [&](float yaw, float misjudgement) {
    return OffsetInView(eye + AngleAxis(yaw, Eye().Up()) * ahead * 10.f, misjudgement).x;
  };
  EXPECT_NEAR(offset(0, 1.2f), 0, 0.01f);
  EXPECT_NEAR(offset(20, 1.2f), 20, 0.01f);     // on the screen: as it shows
  EXPECT_NEAR(offset(-120, 1.2f), -144, 0.1f);  // behind: only roughly
}

// By its fall, not by what the game knows of it.
TEST_F(Eyes, TellADyingEnemyByItsClip) {
  ASSERT_TRUE(session.WaitFor([] { return static_cast<bool>(EnemyInSight()); }));
  const Ref<enemies::Enemy> enemy = EnemyInSight();
  EXPECT_FALSE(LooksDying(*enemy));
  // Only the animator is told, not the enemy itself, so the answer can change only through what
  // the figure shows.
  enemy->animator->SetInteger(enemies::Enemy::StateI, enemies::EnemyState::死亡);  // its figure falls
  // The animator needs a step to go over to the new clip.
  session.Step();
  EXPECT_TRUE(LooksDying(*enemy));
}

TEST_F(Eyes, AnswerANewEnemyNoSoonerThanAPerson) {
  constexpr int kReactionSteps = 18;                // 0.3 s
  constexpr float kStill = 0.001f, kTurned = 0.5f;  // degrees
  const auto turned = [](Vec3 from) { return Angle(from, Rig().Forward()); };
  Vec3 last = Rig().Forward();
  int stillSteps = 0;
  // Compares the view with that of the previous look and counts the looks in a row that find it
  // still with an enemy in sight. Either condition failing starts the count again, and it takes 11
  // to pass. Without this, a turn made by the ride would be taken for the bot's answer.
  const auto isStillBeforeAnEnemy = [&] {
    const bool isStill = turned(std::exchange(last, Rig().Forward())) < kStill;
    stillSteps = isStill && EnemyInSight() ? stillSteps + 1 : 0;
    return stillSteps > 10;
  };
  ASSERT_TRUE(session.WaitFor(isStillBeforeAnEnemy));  // the ride has stopped, and turns the view no more

  Bot bot(session.Random());
  const Vec3 before = Rig().Forward();
  int steps = 0;
  // The limit is 2 * 18 + 12 = 48 steps, or 0.8 s. Reaching it means that the view never turned by
  // half a degree, which the second check below reports.
  for (; steps < 2 * kReactionSteps + 12 && turned(before) < kTurned; ++steps) {
    bot.Play();
    session.Step();
  }
  EXPECT_GE(steps, kReactionSteps);
  EXPECT_LT(steps, 2 * kReactionSteps + 12) << "it never turned";
}

// A hint that holds the battle is read before any thumb moves.
TEST(Hints, AreReadBeforeTheyAreAnswered) {
  constexpr int kReactionSteps = 18;  // 0.3 s
  Session session;
  data::PlayerState().isNeedGuide = true;
  EnterLevel(session, 0);
  // The bot is made only once the hint is up, so the steps counted below start from a battle that
  // is already held.
  ASSERT_TRUE(session.WaitFor(framework::TimeScale::GetCurIsPause, 60))
      << "the first hint should hold the battle";
  Bot bot(session.Random());
  int steps = 0;
  // The first touch of any kind counts as the answer. It has to come after at least 18 steps and
  // before 72, which is 1.2 s.
  for (; steps < 4 * kReactionSteps && Input::Touches().empty(); ++steps) {
    bot.Play();
    session.Step();
  }
  EXPECT_GE(steps, kReactionSteps);
  EXPECT_LT(steps, 4 * kReactionSteps) << "it never answered the hint";
}

}  // namespace
}  // namespace playtest
