/*
 * Plays the fights against the two clowns in a running session: the ball, head and hiding of one,
 * and the sword throws and copies of the other. SpawnClown puts a clown on a path with his attacks
 * held back, and a test then releases a single move by shortening a cool-down or calling the
 * skill. Results are read from states, from the clown's health and from what the hero has lost.
 * Thrown things hit later than the move that sent them, so the tests wait before they add up the
 * harm.
 */
#include <set>

#include "data/config_records.h"
#include "enemies/attacks/fly_bullet.h"
#include "enemies/clowns/clown_enemy.h"
#include "enemies/clowns/clown_enemy_ball.h"
#include "enemies/clowns/clown_enemy_box.h"
#include "enemies/clowns/clown_enemy_k.h"
#include "special_enemy_test.h"

namespace enemies {
namespace {

using namespace battle;
using namespace engine;

class Clowns : public SpecialEnemyTest {
 protected:
  // He makes no move until the test shortens a cool-down.
  template <typename Kind>
  Ref<Kind> SpawnClown(const std::string& name, int points = 5) {
    EnemyClass entry{.CreatPos = Point(10)};
    // The points zigzag: 8 m on side -2, 9 m on side 2, 10 m on side -2 and so on, so no two
    // coincide.
    for (int i = 0; i < points; ++i) entry.clownEnemyPathPoints.push_back(Point(8.f + i, i % 2 ? 2 : -2));
    const Ref<Kind> clown = Spawn<Kind>(name, entry);
    clown->attackCd = clown->curAttackCd = 1000;
    return clown;
  }

  Ref<ClownEnemyBall> AwaitBall(ClownEnemy& clown) {
    // With no cool-down left he performs as soon as he can; the wait allows for his walk to the
    // spot.
    clown.curSkillCd = 0;
    session.WaitFor([] { return Object::FindInScene<ClownEnemyBall>(); }, 10);
    return Object::FindInScene<ClownEnemyBall>();
  }
};

TEST_F(Clowns, JsBallCostsTwoFifthsUnlessItIsShotDown) {
  const auto clown = SpawnClown<ClownEnemy>("clown_j");
  Ref<ClownEnemyBall> ball = AwaitBall(*clown);
  EXPECT_LT(Distance(clown->Position(), clown->pathPoints[1]->Position()), 0.2f);
  Hit(*clown, 10);
  EXPECT_EQ(clown->curHp, clown->HP) << "he cannot be hit while he performs";
  EXPECT_TRUE(Reaches(clown, EnemyState::跑步));
  EXPECT_FLOAT_EQ(HealthLost(), 4000);

  ball = AwaitBall(*clown);
  ball->ReceiveAttack(ball->curHp);
  EXPECT_EQ(clown->curState, EnemyState::受伤);
  EXPECT_TRUE(Reaches(clown, EnemyState::跑步));
  // Still 4000 in total, so the ball that was shot down added nothing. It throws him into 受伤 but
  // costs him no health.
  EXPECT_FLOAT_EQ(HealthLost(), 4000);
  EXPECT_EQ(clown->curHp, clown->HP);
}

TEST_F(Clowns, JsHeadTakesHarmOnlyOnceItHasPopped) {
  const auto clown = SpawnClown<ClownEnemy>("clown_j");
  // Keeps the ball out, so that nothing but hits on the head changes his state.
  clown->curSkillCd = 1000;
  // He hides from time to time, so each hit waits until he can be seen. The hits that lead up to
  // 接头 must cost him nothing.
  while (clown->curState != EnemyState::接头) {
    session.WaitFor([&] { return !clown->isHideSelf; });
    Hit(*clown, 10, EnemySite::Head);
  }
  EXPECT_EQ(clown->curHp, clown->HP);
  session.Step();
  EXPECT_TRUE(clown->SecondHead->IsActiveInScene());
  Hit(*clown, 10, EnemySite::Head);
  EXPECT_EQ(clown->curHp, clown->HP - 10);
  EXPECT_TRUE(Reaches(clown, EnemyState::跑步));
  EXPECT_TRUE(clown->FirstHead->IsActiveInScene());
}

TEST_F(Clowns, JHidesBeyondHarmAndHisBoxHoldsSwords) {
  const auto clown = SpawnClown<ClownEnemy>("clown_j");
  clown->HideSelf();
  Hit(*clown, 10);
  EXPECT_EQ(clown->curHp, clown->HP);
  EXPECT_FALSE(clown->FirstHead->IsActiveInScene());

  Object::FindInScene<ClownEnemyBox>()->SetDead();
  session.Wait(clown->hideTm + 2);
  EXPECT_FLOAT_EQ(HealthLost(), 3.f * clown->Row().atk);
  EXPECT_TRUE(clown->FirstHead->IsActiveInScene());
}

TEST_F(Clowns, KsComboThrowsFourSwords) {
  // Which attack he picks is not set here, so he attacks until the combo comes. Each round waits
  // for earlier swords to be gone and refills the hero, so that only the combo's four are counted.
  const auto clown = SpawnClown<ClownEnemyK>("clown_k");
  while (!clown->isInSkill0) {
    ASSERT_TRUE(Reaches(clown, EnemyState::跑步));
    session.WaitFor([] { return !Object::FindInScene<FlyBullet>(); });
    Hero().curHp = Hero().HP;
    clown->curAttackCd = 0;
    session.Step();
  }
  EXPECT_TRUE(Reaches(clown, EnemyState::跑步));
  session.Wait(5);
  EXPECT_FLOAT_EQ(HealthLost(), 4.f * clown->Row().atk);
}

TEST_F(Clowns, KsStrikeFromAmongHisCopiesThrowsHisWholeFan) {
  const auto clown = SpawnClown<ClownEnemyK>("clown_k");
  clown->SetSkill(1);
  ASSERT_TRUE(session.WaitFor([&] { return clown->curState == EnemyState::攻击; }, 5));
  EXPECT_TRUE(Reaches(clown, EnemyState::跑步));
  // He is running again before his swords have all landed.
  session.Wait(5);
  EXPECT_FLOAT_EQ(HealthLost(), 3.f * clown->Row().atk);
}

TEST_F(Clowns, KsCopiesLeaveBoxesAndGoWhenHeIsFound) {
  // He needs one point for himself and makes at most four copies: 6 points leave 5, cut to 4; 5
  // leave 4; 3 leave 2.
  for (const auto& [points, copies] : {std::pair{6, 4u}, {5, 4u}, {3, 2u}}) {
    const auto clown = SpawnClown<ClownEnemyK>("clown_k", points);
    clown->SetSkill(1);
    // A copy of the list, so the references can still be asked whether the fakes exist after he
    // has dropped them.
    const auto fakes = clown->fakeEnemyList;
    ASSERT_EQ(fakes.size(), copies);
    std::set<Object*> taken{clown->targetTf.Get()};
    for (const auto& fake : fakes) {
      const auto point = std::ranges::find_if(clown->pathPoints, [&](const Ref<Object>& p) {
        return Distance(p->Position(), fake->Position()) < 0.01f;
      });
      ASSERT_NE(point, clown->pathPoints.end());
      taken.insert(point->Get());
    }
    EXPECT_EQ(taken.size(), copies + 1) << "each stands on a point of his own";

    // Boxes from earlier rounds may still stand, so only the increase counts, and a second hit on
    // the same fake must not add another.
    const size_t boxes = Object::FindAllInScene<ClownEnemyBox>().size();
    Hit(*fakes[0], 1);
    Hit(*fakes[0], 1);  // a second pellet
    EXPECT_EQ(Object::FindAllInScene<ClownEnemyBox>().size(), boxes + 1);
    EXPECT_EQ(clown->curHp, clown->HP);

    // Freezing him must freeze his copies too; a hit on him then removes them at the next step.
    clown->ForzenEnemy(true, 1, 0);
    EXPECT_TRUE(fakes[1]->isBeForzen);
    Hit(*clown, 1);
    session.Step();
    EXPECT_FALSE(fakes[1]);
    EXPECT_EQ(clown->curState, EnemyState::受伤);
  }
}

TEST_F(Clowns, ALockOnKillsKAndTakesAFifthOfJ) {
  const Ref<Enemy> j = SpawnClown<ClownEnemy>("clown_j"), k = SpawnClown<ClownEnemyK>("clown_k");
  for (const auto& clown : {j, k}) {
    // There is one lock for the whole level, so it moves to each clown just before his hit. The
    // hit is only 1, so the fifth of health and the death come from the lock.
    LevelManager::instance->curLockedEnemy = clown;
    Hit(*clown, 1);
  }
  EXPECT_FLOAT_EQ(j->curHp, j->HP * 0.8f);
  EXPECT_TRUE(IsRemoved(k));
}

}  // namespace
}  // namespace enemies
