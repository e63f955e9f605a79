/*
 * Plays the enemies with rules of their own, from spitters, barrel throwers and crawlers to the
 * strongman and the pop-up zombies, against a live hero. Enemies that walk a route get it from
 * SpawnOnPath, whose trigger volumes change their state as they pass; the others go from their
 * spawn point to a target. Tests hit, freeze or lock an enemy and then step the session until a
 * state, a position or lost health shows the result. Many waits end just before or just after a
 * limit, so changed timings in the game have to be matched here.
 */
#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/hostage.h"
#include "battle/props/black_hole.h"
#include "battle/props/oil_box.h"
#include "battle/route/spring.h"
#include "data/config_records.h"
#include "enemies/attacks/distance_attack.h"
#include "enemies/bosses/boss0.h"
#include "enemies/common_enemy.h"
#include "enemies/mouse_zombie.h"
#include "enemies/ranged/remote_enemy.h"
#include "engine/physics/collider.h"
#include "special_enemy_test.h"

namespace enemies {
namespace {

using namespace battle;
using namespace engine;

class SpecialEnemies : public SpecialEnemyTest {
 protected:
  // Appears at 10 m and walks to its place at 8 m, where it attacks.
  static EnemyClass Thrower() {
    return {.CreatPos = Point(10), .enemyComeState = EnemyState::行走, .remoteEnemyTarget = Point(8)};
  }

  // It starts on a path of its own through these points, which sends a crawler on and lets it rest at the
  // end.
  template <typename Kind = Enemy>
  static Ref<Kind> SpawnOnPath(const std::string& name, const std::vector<Ref<Object>>& points) {
    // The lambda holds points by reference; that is fine because the recipe is instantiated before
    // this function returns.
    const Template recipe("Path", [&](Object& root) {
      auto& path = root.Add<PathBase>();
      path.curRoleType = RoleType::Enemy;
      path.pathPointTFs = points;
      for (const auto& point : points) {
        // The points become children of the path, so each serves as both a waypoint and the holder
        // of its trigger.
        point->SetParent(&root);
        Object& trigger = point->AddChild("spring");
        trigger.layer = LayerNumber("Trigger");
        auto& volume = trigger.Add<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 0.15f;
        auto& spring = trigger.Add<SpringEnemy>();
        spring.moveSpeed = 2;
        // Only the last point sends 待机; the others keep the enemy walking. With a single point,
        // the first is also the last.
        const EnemyState state = point == points.back() ? EnemyState::待机 : EnemyState::行走;
        spring.eventPropertys = {{.eventPropertys = {{EventEnemyType::ChangeState, state}, {}}}};
      }
    });
    recipe.Instantiate();
    return Spawn<Kind>(name, {.CreatPos = points.front()});
  }

  // Compares with the health at the time of the call, so repeated calls each wait for a new hit.
  bool HeroIsHurt(float seconds = 30) {
    const float before = Hero().curHp;
    return session.WaitFor([&] { return Hero().curHp < before; }, seconds);
  }
};

TEST_F(SpecialEnemies, ASpitterAttacksFromItsSpot) {
  const EnemyClass entry = Thrower();
  const auto spitter = Spawn("spitter", entry);
  ASSERT_TRUE(HeroIsHurt());
  EXPECT_FLOAT_EQ(HealthLost(), spitter->Row().atk);
  EXPECT_LE(Distance(spitter->Position(), entry.remoteEnemyTarget->Position()), 0.5f);
  EXPECT_TRUE(Reaches(spitter, EnemyState::挑衅));
}

TEST_F(SpecialEnemies, ASpitterOnPatrolGoesFromPointToOtherPointAndNeverAttacks) {
  EnemyClass entry = Thrower();
  entry.clownEnemyPathPoints = {Point(9, -3), Point(12), Point(9, 3)};
  const auto spitter = Spawn<RemoteEnemy>("spitter", entry);
  int moves = 0;
  Ref<Object> waitedAt;
  session.WaitFor(
      [&] {
        // While the spitter waits, its present target is remembered. When the flag drops, the new
        // target must differ, and the exchange clears the memory so that one departure is counted
        // once.
        if (spitter->ISArrivalAtGoalChangeTar) {
          waitedAt = spitter->target;
        } else if (waitedAt) {
          EXPECT_NE(spitter->target, std::exchange(waitedAt, nullptr));
          ++moves;
        }
        return moves == 4;
      },
      40);
  EXPECT_EQ(moves, 4);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(SpecialEnemies, ABodyShotKnocksASpitterBackUnlessItIsLight) {
  // v² / 2a: from 3 m/s, braking by 10 m/s².
  for (const auto& [gun, knockBack] :
       {std::pair{data::GameGunType::步枪, 0.45f}, {data::GameGunType::普通手枪, 0.f}}) {
    const auto spitter = Spawn<RemoteEnemy>("spitter", Thrower());
    // Keeps it from attacking, so that the hit alone can move it from its spot.
    spitter->curAttackCd = 1000;
    ASSERT_TRUE(session.WaitFor([&] { return spitter->isArriveGoal; }, 20));
    const Vec3 spot = spitter->Position();
    AttackParam ap{.gunType = gun, .damage = 1};
    spitter->ReceiveAttack(ap);
    EXPECT_EQ(spitter->curState, EnemyState::受伤);
    session.Wait(0.5f);
    EXPECT_NEAR(Distance(spitter->Position(), spot), knockBack, 0.03f);
    // Cleared away so that the next case has the route to itself.
    spitter->object().Destroy();
    session.Step();
  }
}

TEST_F(SpecialEnemies, TheAlarmBombStopsASpitterForTwoSecondsAndDrawsIt) {
  const auto spitter = Spawn<RemoteEnemy>("spitter", Thrower());
  ASSERT_TRUE(session.WaitFor([&] { return spitter->isArriveGoal; }, 20));
  // Its attack is due now, so only the bomb can be what holds it back.
  spitter->curAttackCd = 0;
  BattleScreen::current->SetfireBallSkill();
  EXPECT_TRUE(spitter->isStayForFirebalBoom);
  const Vec3 spot = spitter->Position();
  const bool hasActed = session.WaitFor(
      [&] { return spitter->curState == EnemyState::攻击 || spitter->curState == EnemyState::挑衅; }, 1.9f);
  EXPECT_FALSE(hasActed);
  EXPECT_LT(Distance(spitter->Position(), spot), 0.05f);
  EXPECT_TRUE(Reaches(spitter, EnemyState::跑步, 0.2f));
  session.Wait(0.5f);
  EXPECT_LT(Distance(spitter->Position(), BlackHole::Instance->object().Position()),
            Distance(spot, BlackHole::Instance->object().Position()));
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(SpecialEnemies, ABarrelThrowerThrowsAgainAndDiesByTheBarrelInHisHands) {
  const auto thrower = Spawn("barrel_thrower", Thrower());
  ASSERT_TRUE(HeroIsHurt());
  EXPECT_FLOAT_EQ(HealthLost(), 1);
  ASSERT_TRUE(HeroIsHurt());
  // The first throw cost 1 and the second the full atk, so the sum shows that both hit.
  EXPECT_FLOAT_EQ(HealthLost(), 1 + thrower->Row().atk);
  // The barrel in his hands is a child of his object, and damage of 1 to it is enough to kill him.
  thrower->object().GetInChildren<OilBox>()->ReceiveAttack(1);
  EXPECT_TRUE(IsRemoved(thrower));
}

// Counts the spurts of blood that a windmill draws.
class Spurt : public Component {
 public:
  // Static because each spurt is a new object; the total must outlast them, and a case sets it
  // back to 0.
  static inline int count = 0;

 private:
  void OnEnable() override { ++count; }
};

TEST_F(SpecialEnemies, AWindmillDrawsBloodEachStepFromSpittersAndCrawlersButEachTenthOfASecondFromWalkers) {
  const Template spurt("Spurt", [](Object& root) { root.Add<Spurt>(); });
  const struct {
    // At 60 steps a second, half a second is 30 steps, hence 30 spurts at one per step and 5 at
    // one per tenth of a second. A walker's first tenth is not over after one step, hence 0.
    const char* kind;
    int first, inHalfASecond;
  } cases[] = {{"spitter", 1, 30}, {"crawler", 1, 30}, {"thin_walker", 0, 5}};
  for (const auto& c : cases) {
    const auto enemy =
        Spawn<CommonEnemy>(c.kind, {.CreatPos = Point(20), .enemyComeState = EnemyState::待机});
    enemy->BloodPrefab = spurt;
    PropAttackParam blade{._propType = PropType::风车, ._damage = 1};
    enemy->ReceivePropAttack(blade);
    // Reset after the blade has struck, so that blood drawn by the strike itself is not counted.
    Spurt::count = 0;
    session.Step();
    EXPECT_EQ(Spurt::count, c.first) << c.kind;
    // One step has been taken already, so this is the rest of the half second.
    session.Wait(0.5f - 1.f / Time::kStepsPerSecond);
    EXPECT_NEAR(Spurt::count, c.inHalfASecond, 1) << c.kind;
    enemy->SetDead();  // it would bleed on into the next case
    session.Step();
  }
}

TEST_F(SpecialEnemies, ACrawlerIsStunnedOnlyByElectricityAndAttacksAtTheEnd) {
  const auto crawler = SpawnOnPath("crawler", {Point(7), Point(5, 1), Point(2.4f)});
  // Hits the crawler for 1 and tells whether it has moved 0.4 s later. A stun must outlast that
  // time to be seen.
  const auto crawlsAfterHit = [&](data::GameGunType gun) {
    AttackParam ap{.gunType = gun, .damage = 1};
    crawler->ReceiveAttack(ap);
    const Vec3 before = crawler->Position();
    session.Wait(0.4f);
    return crawler->Position() != before;
  };
  EXPECT_TRUE(crawlsAfterHit(data::GameGunType::普通手枪));
  EXPECT_FALSE(crawlsAfterHit(data::GameGunType::电枪));
  // By now the stun has passed, and a rifle, for all its knock-back on others, does not stop a
  // crawler.
  EXPECT_TRUE(crawlsAfterHit(data::GameGunType::步枪));
  EXPECT_TRUE(HeroIsHurt());
  EXPECT_TRUE(crawler->isArriveGoal);
}

TEST_F(SpecialEnemies, ACrawlerStoppedByAnEventCrawlsOnWhenTheNextOneComes) {
  const auto crawler = SpawnOnPath("crawler", {Point(9), Point(5, 1), Point(2.4f)});
  session.Wait(0.5f);
  // The stop lasts 2 s and is followed by the event that lets it go on. It is still held after 1.9
  // s, and 0.2 s later it must have moved.
  crawler->SetEnemyEvent({{EventEnemyType::Stop, {}, 2}, {EventEnemyType::Relive}});
  session.Step();
  const Vec3 held = crawler->Position();
  session.Wait(1.9f);
  EXPECT_EQ(crawler->Position(), held);
  session.Wait(0.2f);
  EXPECT_NE(crawler->Position(), held);
}

TEST_F(SpecialEnemies, ACrawlerKilledOverheadFallsStraightDown) {
  Object& ceiling = Point(7);
  // Copied before the point is raised by 3 m, since ceiling refers to that same point.
  const Vec3 floor = ceiling.Position();
  ceiling.SetPosition(floor + kUp * 3.f);
  const auto crawler = Spawn("crawler", {.CreatPos = ceiling});
  Hit(*crawler, kKillingDamage);
  // A free fall of 3 m takes about 0.8 s, so it must be down by now, and near the spot right
  // below.
  session.Wait(1.1f);
  EXPECT_LT(Distance(crawler->Position(), floor), 0.6f);
}

TEST_F(SpecialEnemies, AStrikeReachesThePlayerAMetreFartherThanAHostageAndNeverInThePlane) {
  const auto crawler = Spawn("crawler", {.CreatPos = Point(20)});  // without a path it stays
  const float atk = static_cast<float>(crawler->Row().atk);
  // Puts the crawler that many metres in front of the victim and shows a DistanceAttack, which
  // strikes during SetActive, so no step is needed. Returns what the hero lost, even when the
  // victim is the hostage.
  const auto strikeFrom = [&](Vec3 victim, float metres) {
    crawler->object().SetPosition(victim + Hero().object().Forward() * metres);
    Object& step = crawler->object().AddChild("strike");
    step.SetActive(false);
    step.Add<DistanceAttack>();
    const float before = Hero().curHp;
    step.SetActive(true);
    step.Destroy();
    return before - Hero().curHp;
  };
  // One centimetre to either side of the limit tells a hit from a miss; for the hostage the limit
  // is attackRadius without the extra metre.
  const float reach = crawler->attackRadius + 1;
  EXPECT_FLOAT_EQ(strikeFrom(Hero().Position(), reach - 0.01f), atk);
  EXPECT_EQ(strikeFrom(Hero().Position(), reach + 0.01f), 0);

  LevelManager& level = *LevelManager::instance;
  level.curChapterType = ChapterType::飞机关卡;
  EXPECT_EQ(strikeFrom(Hero().Position(), 0.5f), 0);
  // Put back, because in the plane chapter the strikes below would do nothing either way.
  level.curChapterType = ChapterType::普通关卡;

  auto& hostage = Point(1, 3).Add<Hostage>();
  hostage.HP = 100;
  // Switched off and on after HP is set, so that she starts with the 100 that is checked below.
  hostage.object().SetActive(false);
  hostage.object().SetActive(true);
  EXPECT_EQ(strikeFrom(Hero().Position(), 0.5f), 0) << "only she can be hurt";
  // The return value tells only of the hero; her own health is checked on the following line.
  EXPECT_EQ(strikeFrom(hostage.object().Position(), crawler->attackRadius + 0.01f), 0);
  EXPECT_EQ(hostage.curHp, 100);
  strikeFrom(hostage.object().Position(), crawler->attackRadius - 0.01f);
  EXPECT_FLOAT_EQ(hostage.curHp, 100 - atk);
}

TEST_F(SpecialEnemies, TheStrongmanStaysOnceForAHitAcrossSegmentsAndGoesOnToStrike) {
  const auto boss = SpawnOnPath<Boss0>("strongman", {Point(12), Point(8, 1), Point(3)});
  session.Wait(1);
  Hit(*boss, 1);
  EXPECT_EQ(boss->curHp, boss->HP) << "not during his entrance";
  ASSERT_TRUE(Reaches(boss, EnemyState::行走));

  boss->ShieldNum = 100;
  // An empty shield lets the whole hit through to his health.
  boss->curShieldNum = 0;
  // Takes him to 0.35 of his health in one blow, across more than one threshold. He must stay
  // once, not once for each, and during that stay he takes no harm and his shield refills.
  Hit(*boss, boss->HP * 0.65f);
  const Vec3 stay = boss->Position();
  const float health = boss->curHp;
  session.Wait(2);
  Hit(*boss, 1);
  EXPECT_EQ(boss->curHp, health);
  EXPECT_EQ(boss->Position(), stay);
  EXPECT_GT(boss->curShieldNum, 0);

  ASSERT_TRUE(Reaches(boss, EnemyState::行走));
  // At most a tenth more leaves him at least 1 - 0.65 - 0.1 = 0.25, still above a fifth.
  Hit(*boss, boss->HP * 0.1f);
  EXPECT_FALSE(boss->isInHurt) << "the next threshold is at a fifth";
  EXPECT_TRUE(HeroIsHurt());
  EXPECT_TRUE(boss->isInvincible && Hero().isInHurt);
  EXPECT_TRUE(HeroIsHurt()) << "and again";
}

TEST_F(SpecialEnemies, TheStrongmanHoldsHisBlowsWhileLockedOn) {
  const auto boss = SpawnOnPath<Boss0>("strongman", {Point(12), Point(3)});
  ASSERT_TRUE(Reaches(boss, EnemyState::行走));
  boss->SetBeLock(true);
  EXPECT_FALSE(HeroIsHurt(8));
  // He stands close enough to strike, so the eight quiet seconds are due to the lock and not to
  // distance.
  EXPECT_LT(Distance(boss->Position(), Hero().Position()), boss->attackRadius);
  boss->SetBeLock(false);
  EXPECT_TRUE(HeroIsHurt());
}

TEST_F(SpecialEnemies, TheStrongmanThawsToFinishDying) {
  const auto boss = SpawnOnPath("strongman", {Point(12), Point(3)});
  ASSERT_TRUE(Reaches(boss, EnemyState::行走));
  boss->ForzenEnemy(true, 2, 0);
  session.Step();
  const Vec3 frozenAt = boss->Position();
  session.Wait(1);
  EXPECT_EQ(boss->Position(), frozenAt);
  // Killed in the middle of the freeze. Were he to stay frozen, his death could not play out and
  // he would never be removed.
  Hit(*boss, kKillingDamage);
  EXPECT_TRUE(IsRemoved(boss));
}

TEST_F(SpecialEnemies, PopUpZombiesComeInTheirAreaThawAndLeaveUncounted) {
  Object& area = Point(9);
  area.Add<BoxCollider>().size = {4, 1, 2};
  auto& spawner = area.Add<CreatMouseZombie>();
  spawner.zombieObj = Template::Load("Enemies/popup_zombie");
  LevelManager& level = *LevelManager::instance;
  std::set<std::string> seen;
  // Looks after every step, as zombies come and go; a check at the end would miss those that had
  // already left. Names are gathered in a set, so one that stays for many steps counts once.
  for (int step = 0; step < 5.5f * Time::kStepsPerSecond; ++step) {
    session.Step();
    for (const auto& zombie : level.LevelEnemys) {
      seen.insert(zombie->object().name);
      const Vec3 offset = glm::abs(zombie->Position() - area.Position());
      // Half of the box's 4 by 2 metres, as the offsets are measured from its middle.
      ASSERT_TRUE(offset.x <= 2 && offset.z <= 1);
    }
  }
  EXPECT_EQ(seen.size(), 6u);
  // True though zombies may be standing there: they must not keep a level from being won.
  EXPECT_TRUE(level.isAllEnemyDead());

  // No new ones from here on, so the list can run empty below.
  spawner.isCreatEnemy = false;
  EXPECT_NO_THROW(level.SetEnemyBecomePig(5)) << "their model has no hurt clips";
  // Taken from the end of the list, with its stay set to 3 s, so that it is still there to be
  // frozen and shot.
  const auto shot = level.LevelEnemys.back().As<MouseZombie>();
  shot->showTm = 3;
  shot->ForzenEnemy(true, 0.5f, 0);
  Hit(*shot, kKillingDamage);
  // Longer than the stay of 3 s, so the others have left by themselves. Only the one that was shot
  // may count as a kill.
  session.Wait(3.1f);
  EXPECT_TRUE(level.LevelEnemys.empty());
  EXPECT_EQ(level.killNomoreEnemyNum, 1);
}

}  // namespace
}  // namespace enemies
