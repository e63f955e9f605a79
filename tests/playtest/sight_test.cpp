// The bot's eyes: it knows of a thing only what the picture shows, and it answers it as late as a person.
#include "playtest/sight.h"

#include <gmock/gmock.h>

#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "playtest/battle.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kLevel = 2;

struct Eyes : testing::Test {
  Eyes() {
    data::PlayerState().isNeedGuide = false;
    EnterLevel(session, kLevel);
  }

  static Object& Rig() { return battle::CameraManager::instance->object(); }
  static const Object& Eye() { return battle::CameraManager::instance->mainCameraTf->object(); }

  static Ref<enemies::Enemy> EnemyInSight() {
    for (const auto& enemy : battle::LevelManager::instance->LevelEnemys) {
      if (enemy && IsInSight(enemy->headPoint->Position(), enemy->object())) return enemy;
    }
    return {};
  }

  Session session;
};

TEST_F(Eyes, SeeOnlyWhatIsInThePictureAndInTheOpen) {
  Rig().SetRotation(LookRotation(Rig().Forward() * Vec3(1, 0, 1) + Vec3(0, -0.6f, 0)));  // the ground ahead
  const Vec3 eye = Eye().Position(), ahead = Eye().Forward();
  const auto ground = RayCast(eye, ahead);
  ASSERT_TRUE(ground) << "the view should meet the ground";
  const Object& owner = battle::Player::instance->object();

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
  for (const auto& [where, point, isSeen] : kCases) EXPECT_EQ(IsInSight(point, owner), isSeen) << where;
}

TEST_F(Eyes, JudgeAnglesExactlyOnlyInThePicture) {
  Rig().SetRotation(LookRotation(Rig().Forward() * Vec3(1, 0, 1)));
  const Vec3 eye = Eye().Position(), ahead = Eye().Forward();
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
  enemy->animator->SetInteger(enemies::Enemy::StateI, enemies::EnemyState::死亡);  // its figure falls
  session.Step();
  EXPECT_TRUE(LooksDying(*enemy));
}

TEST_F(Eyes, AnswerANewEnemyNoSoonerThanAPerson) {
  constexpr int kReactionSteps = 18;                // 0.3 s
  constexpr float kStill = 0.001f, kTurned = 0.5f;  // degrees
  const auto turned = [](Vec3 from) { return Angle(from, Rig().Forward()); };
  Vec3 last = Rig().Forward();
  int stillSteps = 0;
  const auto isStillBeforeAnEnemy = [&] {
    const bool isStill = turned(std::exchange(last, Rig().Forward())) < kStill;
    stillSteps = isStill && EnemyInSight() ? stillSteps + 1 : 0;
    return stillSteps > 10;
  };
  ASSERT_TRUE(session.WaitFor(isStillBeforeAnEnemy));  // the ride has stopped, and turns the view no more

  Bot bot(session.Random());
  const Vec3 before = Rig().Forward();
  int steps = 0;
  for (; steps < 2 * kReactionSteps + 12 && turned(before) < kTurned; ++steps) {
    bot.Play();
    session.Step();
  }
  EXPECT_GE(steps, kReactionSteps);
  EXPECT_LT(steps, 2 * kReactionSteps + 12) << "it never turned";
}

}  // namespace
}  // namespace playtest
