/*
 * Plays short battles against walkers and checks what hits, lost limbs, props, ice and the
 * electric chain do to them. A test spawns its walkers through the fixture, sets a field or
 * strikes, then lets the session run until a condition holds or a time runs out. Damage takes
 * effect within the call, so health and dying are often read at once, while movement, animation
 * and removal need the session to advance. Walkers of one test share the hero and the kill
 * counters, so loops restore his health or compare with counts taken before.
 */
#include "walker_test.h"

#include <set>

#include "battle/battle_screen.h"
#include "battle/guns/player_gun.h"
#include "battle/guns/strikes.h"
#include "battle/route/enemy_marks.h"
#include "data/config_records.h"
#include "data/const_data.h"
#include "enemies/attacks/fly_bullet.h"
#include "enemies/effects/bomm_enemy.h"
#include "enemies/effects/gold_drop.h"
#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"

namespace enemies {
namespace {

using namespace battle;
using namespace engine;
using data::GameGunType;
using enum EnemyState;

TEST_F(Walkers, EveryKindAndEntranceReachesThePlayerAndStrikes) {
  const std::tuple<const char*, EnemyState, int> cases[] = {{"thin_walker", 出场, 0},
                                                            {"nurse", 出场, 3},
                                                            {"fat_butcher", 挑衅, 0},
                                                            {"nurse", 翻滚, 0},
                                                            {"bad_dog", 跑步, 0}};
  for (const auto& [kind, state, variant] : cases) {
    Hero().curHp = Hero().HP;
    const auto walker = Walker(5, {.enemyComeState = state, .enemyComeStateI = variant}, kind);
    ASSERT_TRUE(session.WaitFor([] { return HealthLost() > 0; }, 15)) << kind;
    EXPECT_EQ(HealthLost(), walker->Row().atk) << kind;
    Hit(*walker, kKillingDamage, EnemySite::Head);
    EXPECT_TRUE(IsRemoved(walker)) << kind;
  }
  EXPECT_EQ(LevelManager::instance->killWomenEnemyNum, 2);
}

TEST_F(Walkers, AKillCountsOnceWhicheverPelletFindsItDying) {
  const data::DataManager& state = data::PlayerState();
  for (const auto& [first, second] :
       {std::pair{EnemySite::Body, EnemySite::Head}, {EnemySite::Head, EnemySite::Body}}) {
    // The counters carry over between the two rounds, so they are compared with their values
    // before the kill. Body then Head adds 1 to the total and 0 to HeadKillNum; Head then Body
    // adds 1 to both: the hit that killed decides, not the later one.
    const int heads = state.HeadKillNum, kills = state.HeadKillNum + state.nomoreKillNum;
    const auto walker = Walker(8);
    Hit(*walker, kKillingDamage, first);
    Hit(*walker, 1, second);  // another pellet of the same blast
    EXPECT_EQ(state.HeadKillNum + state.nomoreKillNum, kills + 1);
    EXPECT_EQ(state.HeadKillNum, heads + (first == EnemySite::Head ? 1 : 0));
  }
}

TEST_F(Walkers, WhatAShieldCannotTakeGoesToHealthAndTheLimb) {
  // shieldDamage is the share that passes the shield. With a shield of 500 and 0.2, 20 of the 100
  // go through and the shield takes the other 80, leaving 420. A shield of 10 takes only 10 of the
  // 80, so 20 + 70 = 90 is lost. A share of 1 leaves the shield untouched.
  const struct {
    float shield, through, lost, shieldLeft;
  } cases[] = {{10, 0.2f, 90, 0}, {500, 0.2f, 20, 420}, {10, 1, 100, 10}, {0, 0, 100, 0}};
  const auto walker = Walker(8);
  for (const auto& c : cases) {
    walker->curHp = walker->leftArmHp = 1000;
    walker->curShieldNum = c.shield;
    walker->ReduceHp({.damage = 100, .shieldDamage = c.through, .enemySite = EnemySite::LeftArm});
    EXPECT_FLOAT_EQ(walker->curHp, 1000 - c.lost);
    EXPECT_FLOAT_EQ(walker->leftArmHp, 1000 - c.lost);
    EXPECT_FLOAT_EQ(walker->curShieldNum, c.shieldLeft);
  }
}

TEST_F(Walkers, WithoutArmsItBitesAndWithoutALegItCrawlsToItsNextHit) {
  const auto walker = Walker(3);
  // A hit on a limb costs general health too, so it is raised to let the walker outlive the loss
  // of its arms and leg.
  walker->curHp = 1000;
  Hit(*walker, walker->leftArmHp, EnemySite::LeftArm);
  Hit(*walker, walker->rightArmHp, EnemySite::RightArm);
  ASSERT_TRUE(Reaches(walker, 攻击));
  EXPECT_EQ(walker->curAttackI, 2);

  Hit(*walker, walker->leftLegHp, EnemySite::LeftLeg);
  Hit(*walker, 1);
  EXPECT_FALSE(walker->isWillDead) << "it is invincible while it falls";
  ASSERT_TRUE(Reaches(walker, 攻击));
  EXPECT_EQ(walker->curAttackI, 3);
  // One point is enough to kill it once it crawls, though the same hit during the fall did not.
  Hit(*walker, 1);
  EXPECT_TRUE(walker->isDead);
}

TEST_F(Walkers, AttackVariantsNeedTheLimbsTheyUse) {
  // Read across the rows: losing the left arm removes variant 0, losing the right removes 1,
  // variant 2 needs neither, and a lost leg leaves 3 alone.
  const struct {
    bool isLeftLost, isRightLost, isLegLost;
    std::set<int> variants;
  } cases[] = {{false, false, false, {0, 1, 2}},
               {true, false, false, {1, 2}},
               {false, true, false, {0, 2}},
               {true, true, false, {2}},
               {false, false, true, {3}}};
  const auto walker = Walker(10);
  for (const auto& c : cases) {
    walker->isLeftArmBroken = c.isLeftLost;
    walker->isRightArmBroken = c.isRightLost;
    walker->isLegBroken = c.isLegLost;
    std::set<int> seen;
    // The variant is drawn anew at each call, even from the same state. If three are equally
    // likely, the chance that 60 draws miss one is about 3 * (2/3)^60, below one in a billion.
    for (int draw = 0; draw < 60; ++draw) {
      walker->ChangerEnemyState(攻击);
      seen.insert(walker->curAttackI);
    }
    EXPECT_EQ(seen, c.variants) << c.isLeftLost << c.isRightLost << c.isLegLost;

    walker->ChangerEnemyState(行走);
    EXPECT_EQ(walker->curWalkI == 3, c.isLegLost);
    EXPECT_EQ(walker->curMoveSpeed, c.isLegLost ? walker->Row().crawlSpeed : walker->Row().walkSpeed);
  }
}

TEST_F(Walkers, TheLockTargetDiesOfAnyHitButAFatOneLosesHalf) {
  for (const char* kind : {"thin_walker", "fat_butcher"}) {
    const auto walker = Walker(10, {.enemyComeState = 行走}, kind);
    LevelManager::instance->curLockedEnemy = walker;
    Hit(*walker, 1);
    const bool isFat = walker->curMonsterId == MonsterId::胖普通怪;
    EXPECT_EQ(walker->isWillDead, !isFat) << kind;
    if (isFat) {
      EXPECT_FLOAT_EQ(walker->curHp, walker->HP / 2);
    }
  }
  LevelManager::instance->curLockedEnemy = nullptr;
}

TEST_F(Walkers, APatrollerWaitsAtItsPointsAndNeverGoesForThePlayer) {
  EnemyClass entry{.enemyComeState = 行走};
  for (const float ahead : {6.f, 12.f}) {
    Object& point = Point(ahead);
    point.Add<SnipeTurnPoint>().TurnIntervalTime = 0.3f;
    entry.clownEnemyPathPoints.push_back(point);
  }
  const auto walker = Walker(9, entry);
  bool hasAttacked = false;
  for (int leg = 0; leg < 3; ++leg) {
    const Ref<Object> from = walker->target;
    ASSERT_TRUE(std::ranges::count(entry.clownEnemyPathPoints, from) == 1);
    ASSERT_TRUE(session.WaitFor(
        [&] {
          hasAttacked |= walker->curState == 攻击;
          return walker->target != from;
        },
        10));
    // The target changes once the wait is over, so the walker must still be near the point it is
    // leaving; one that turned back early would be farther off.
    EXPECT_LT(Distance(walker->Position(), from->Position()), walker->attackRadius + 0.3f);
  }
  EXPECT_FALSE(hasAttacked);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(Walkers, AFallThatIsCutShortLeavesItMortal) {
  const auto walker = Walker(6);
  Hit(*walker, walker->leftLegHp, EnemySite::LeftLeg);
  session.Wait(0.2f);
  // The player is put within reach while the walker is still falling, which cuts the fall short.
  // The invincibility of the fall must end with it, so that one point kills.
  Hero().object().SetPosition(walker->Position() + kRight);
  session.Wait(0.2f);
  Hit(*walker, 1);
  EXPECT_TRUE(walker->isDead);
}

TEST_F(Walkers, WithoutALegItStaysDownThroughAShakeAndAPigHead) {
  const auto walker = Walker(12, {.enemyComeState = 行走}, "fat_butcher");
  const auto headHeight = [&] { return walker->headPoint->Position().y - walker->Position().y; };
  // Taken before the leg is lost, as the measure of standing: a head above three quarters of this
  // height counts as getting up.
  const float upright = headHeight();
  Hit(*walker, walker->leftLegHp, EnemySite::LeftLeg);
  session.Step();
  EXPECT_TRUE(walker->animator->CurrentState().IsName("Hurt3")) << "the fall";
  ASSERT_TRUE(Reaches(walker, 行走));
  const auto getsUp = [&] { return headHeight() > 0.75f * upright; };

  PropAttackParam bolt{._propType = PropType::电塔, ._damage = 1};
  walker->ReceivePropAttack(bolt);
  EXPECT_FALSE(session.WaitFor(getsUp, 2.5f));
  walker->SetEnemyPigHead(5);
  EXPECT_FALSE(session.WaitFor(getsUp, 1.5f));
  EXPECT_EQ(walker->curState, 行走);
}

TEST_F(Walkers, AHelmetTakesAHitOfAnySizeAndFliesOff) {
  const auto walker = Walker(8, {.enemyComeState = 行走, .isHaveHelmet = true});
  const Ref<Object> helmet = walker->helmetTf;
  Hit(*walker, 5000, EnemySite::Helmet);
  EXPECT_EQ(walker->curHp, walker->HP);
  EXPECT_EQ(helmet->Parent(), nullptr);
  EXPECT_TRUE(session.WaitFor([&] { return !helmet->IsActive(); }, 2));
}

// A shot on a helmet clangs once: its sparks are silent beside the helmet itself.
TEST_F(Walkers, AShotOnTheHelmetClangsOnce) {
  const auto walker = Walker(30, {.enemyComeState = 行走, .isHaveHelmet = true});
  Collider* helmet = nullptr;
  for (const auto& collider : walker->object().GetAllInChildren<Collider>()) {
    if (collider->object().tag == data::ConstData::HelmetTag) helmet = collider.Get();
  }
  ASSERT_NE(helmet, nullptr);
  session.Wait(4);  // for its groan to end
  const int quiet = Speaker::VoicesSounding();
  SetAttackToObj(*GunController().curGunProperty,
                 {.collider = *helmet, .point = helmet->object().Position()});
  session.Step();
  EXPECT_EQ(Speaker::VoicesSounding() - quiet, 1);
}

TEST_F(Walkers, AStandingEntranceCutShortByItsGoalStillLetsItGiveChase) {
  const auto walker = Walker(1, {.enemyComeState = 出场, .enemyComeStateI = 3, .enemyComeStateTm = 0.5f});
  // Standing only 1 away it arrives within 0.4 seconds, while its entrance lasts 0.5; the wait of
  // 0.5 that follows carries it past the entrance's end.
  ASSERT_TRUE(session.WaitFor([&] { return walker->isArriveGoal; }, 0.4f)) << "before its entrance ends";
  session.Wait(0.5f);
  Hero().object().SetPosition(Hero().object().ToWorld({0, 0, -8}));
  Hit(*walker, 1);  // the flinch sends it off its goal
  EXPECT_TRUE(session.WaitFor(
      [&] { return Distance(walker->Position(), Hero().Position()) <= walker->attackRadius; }, 10));
}

TEST_F(Walkers, DyingIsNotUndoneByAStateEnteredInTheSameStep) {
  const auto walker = Walker(8);
  walker->ChangerEnemyState(死亡);
  // The animator is sent to 待机 after death was entered; the step takes up that request, and
  // curState must not follow it.
  walker->animator->SetInteger(Enemy::StateI, 待机);
  session.Step();
  EXPECT_EQ(walker->curState, 死亡);
}

TEST_F(Walkers, TheChainRunsThroughACrowdAndEveryDeathLeavesIt) {
  std::vector<Ref<NormalEnemy>> crowd;
  for (const float ahead : {7.f, 8.f, 9.f}) crowd.push_back(Walker(ahead));
  crowd.push_back(Walker(10, {}, "bad_dog"));
  crowd[0]->IsreceiveGunSkillElec = true;
  Shoot(*crowd[0], GameGunType::电枪, 1);
  crowd[1]->ChangerEnemyState(销毁);  // gone before the jump lands
  session.Wait(0.5f);
  EXPECT_FALSE(crowd[2]->isWillDead);

  crowd[2]->IsreceiveGunSkillElec = true;
  Shoot(*crowd[2], GameGunType::电枪, 1);
  ASSERT_TRUE(IsRemoved(crowd[0]));
  EXPECT_NE(Object::FindInScene<BommEnemy>(), nullptr);
  ASSERT_TRUE(IsRemoved(crowd[3]));
  // Walkers that were shot, chained or sent to 销毁 must all have been taken off the list by now.
  EXPECT_TRUE(BattleScreen::current->ElectricEnemys.empty());
}

TEST_F(Walkers, TheChainRunsOnThroughAWalkerWhoIsDyingAlready) {
  const auto first = Walker(7), dying = Walker(8), last = Walker(9);
  // Set by hand, so it counts as dying but stays in place: the chain must pass from 7 over 8 to 9,
  // where a walker already removed would break it.
  dying->isDead = true;
  first->IsreceiveGunSkillElec = true;
  Shoot(*first, GameGunType::电枪, 1);
  session.Wait(0.5f);
  EXPECT_TRUE(last->isWillDead);
}

TEST_F(Walkers, IceHoldsItUntilItThawsOrShatters) {
  const auto walker = Walker(9);
  session.Wait(1);
  // Ice for 1 second at a cost of 0.3 of its HP: after 0.9 seconds it has 0.7 left and has not
  // moved, and 1.5 seconds later it is on its way again.
  walker->ForzenEnemy(true, 1, 0.3f);
  const Vec3 place = walker->Position();
  session.Wait(0.9f);
  EXPECT_FLOAT_EQ(walker->curHp, walker->HP * 0.7f);
  EXPECT_EQ(walker->Position(), place);
  session.Wait(1.5f);
  EXPECT_GT(Distance(walker->Position(), place), 0.3f);

  walker->ForzenEnemy(true, 1, 0);
  Hit(*walker, kKillingDamage);
  EXPECT_TRUE(walker->isDead);
}

TEST_F(Walkers, AWindmillShakesItAndMayStrikeAgainLater) {
  const auto walker = Walker(12);
  const Vec3 anchor = walker->DianliuFa->LocalPosition();
  // At 0.6 of its HP a blow, the first leaves 0.4 and the second kills.
  PropAttackParam blade{._propType = PropType::风车, ._damage = walker->HP * 0.6f};
  // Raised by hand here, and expected to be down again 4.1 seconds later, before the second blow.
  walker->ISReceivePropDamage = true;
  walker->ReceivePropAttack(blade);
  session.Wait(4.1f);
  EXPECT_FALSE(walker->ISReceivePropDamage);
  EXPECT_EQ(walker->curState, 行走);
  EXPECT_LT(Distance(walker->DianliuFa->LocalPosition(), anchor), 0.1f);
  walker->ReceivePropAttack(blade);
  EXPECT_TRUE(IsRemoved(walker, 1.2f));
}

TEST_F(Walkers, TheLastKillSlowsTimeAndAPigDropsFourCoins) {
  const auto walker = Walker(8);
  walker->SetEnemyPigHead(5);
  // With no more enemies to come, this death is the last one and slows time to 0.2 until the body
  // is removed.
  LevelManager::instance->isLastEnemyCreat = true;
  Shoot(*walker, GameGunType::散弹枪, kKillingDamage);
  session.Wait(0.1f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  ASSERT_TRUE(IsRemoved(walker));
  EXPECT_EQ(Time::Scale(), 1);
  session.Wait(0.6f);
  EXPECT_EQ(Object::FindAllInScene<MonsterGold>().size(), 4u);
}

TEST_F(Walkers, AProjectileHurtsUnlessItIsShotDown) {
  const auto launch = [](const char* kind, float ahead) {
    const Vec3 from = Hero().object().ToWorld({0, Hero().normalChapterHigh, ahead});
    auto* projectile = Template::Load(kind).Instantiate(from).Get<FlyBullet>();
    projectile->damage = 7;
    return Ref(projectile);
  };
  Walker(15);  // with no enemy alive nothing hurts him
  launch("Prefab/Enemy/Spit", 0.3f);
  launch("Prefab/Enemy/ThrownBarrel", 5);
  const auto sword = launch("Prefab/Enemy/Sword", 5);
  session.Wait(0.3f);
  sword->SetDead();
  EXPECT_TRUE(sword->object().IsActive()) << "it falls away first";
  session.Wait(2);
  EXPECT_FALSE(sword->object().IsActive());
  // Spit and barrel do 7 each, 14 in all; the sword's 7 must not arrive, as it was shot down 0.3
  // seconds into its flight from 5 away.
  EXPECT_EQ(HealthLost(), 14);
}

}  // namespace
}  // namespace enemies
