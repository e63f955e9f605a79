// Where walkers go: off after a roar, over to a hostage, and nowhere, not even round, once they are dying.
#include "battle/flow/hostage.h"
#include "walker_test.h"

namespace enemies {
namespace {

using namespace engine;
using battle::Hostage;
using battle::kKillingDamage;
using enum EnemyState;

TEST_F(Walkers, ARoarHoldsItsGroundThenItRunsAndAFlinchDoesNotRoarAgain) {
  const auto walker = Walker(12, {.enemyComeState = 挑衅});
  const Vec3 spot = walker->Position();
  ASSERT_TRUE(session.WaitFor([&] { return walker->curState != 挑衅; }, 5));
  EXPECT_LT(Distance(walker->Position(), spot), 0.05f) << "it roared where it stood";
  EXPECT_TRUE(Reaches(walker, 跑步, 0.2f));
  session.Wait(1);
  EXPECT_GT(Distance(walker->Position(), spot), 1);

  Hit(*walker, 1);
  EXPECT_EQ(walker->curState, 受伤);
  ASSERT_TRUE(session.WaitFor([&] { return walker->curState != 受伤; }, 3));
  EXPECT_EQ(walker->curState, 跑步);
}

// Some levels bring their hounds in snarling: the bark is given where it stands, and the charge follows.
TEST_F(Walkers, AHoundThatEntersSnarlingHoldsItsGroundThenCharges) {
  const auto hound = Walker(12, {.enemyComeState = 挑衅}, "bad_dog");
  const Vec3 spot = hound->Position();
  ASSERT_TRUE(session.WaitFor([&] { return hound->curState != 挑衅; }, 5));
  EXPECT_LT(Distance(hound->Position(), spot), 0.05f);
  EXPECT_TRUE(Reaches(hound, 跑步, 0.2f));
  session.Wait(1);
  EXPECT_GT(Distance(hound->Position(), spot), 1);
}

TEST_F(Walkers, OneStandingByThePlayerGoesForTheHostageWhenSheComes) {
  const auto walker = Walker(3);
  ASSERT_TRUE(session.WaitFor([&] { return walker->isArriveGoal; }, 10));
  auto& hostage = Point(10, 4).Add<Hostage>();
  hostage.HP = hostage.curHp = 1000;
  hostage.object().SetActive(false);
  hostage.object().SetActive(true);  // which turns the battle to her
  EXPECT_TRUE(session.WaitFor([&] { return hostage.curHp < hostage.HP; }, 20)) << "it struck her";
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(Walkers, ADyingOneFallsAsItWasFacingWhoeverComesNear) {
  const auto walker = Walker(6);
  session.Wait(0.3f);
  Shoot(*walker, data::GameGunType::普通手枪, kKillingDamage);
  ASSERT_EQ(walker->curState, 死亡);
  const Quat facing = walker->object().Rotation();
  Hero().object().SetPosition(walker->Position() + kRight * 1.2f);  // his ride passes it
  session.Wait(0.5f);
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(facing) * walker->object().Rotation())), 1);
}

}  // namespace
}  // namespace enemies
