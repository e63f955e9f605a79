/*
 * Fires the game's weapons at dummies on the shooting range and reads the hits they record. A test
 * draws a gun, may change its table row, shoots, and waits until the gun is idle, because a
 * request made during a shot, a reload or a switch may be dropped. Projectiles and explosions come
 * from the shared resource pool, and the counters of the task manager outlive a single shot, so
 * they are compared with a value taken before.
 */
#include "battle/flow/game_manager.h"
#include "battle/guns/grenade.h"
#include "battle/shooting_range.h"
#include "enemies/attacks/fly_bullet.h"
#include "engine/audio/speaker.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"
#include "rewards/tasks/task_manager.h"

namespace battle {
namespace {

using namespace engine;
using Weapons = ShootingRange;

TEST_F(Weapons, EveryGunDrawsHitsAndReloads) {
  const Dummy& dummy = AddDummy({0, 0, 5});
  // The ids above 100 spend two rounds on one pull of the trigger, the others one.
  std::vector<int> ids{102, 103};
  for (int id = 0; id <= 18; ++id) ids.push_back(id);
  for (const int id : ids) {
    SCOPED_TRACE(id);
    Draw(id);
    // The dummy keeps its hits from gun to gun, so each gun has to add to the number found here.
    const std::size_t before = dummy.hits.size();
    Shoot();
    WaitUntilIdle();
    EXPECT_GT(dummy.hits.size(), before);
    EXPECT_EQ(Gun().curBulletNum, Row().bulletMaxNum - (id > 100 ? 2 : 1));
    Gun().RefreshBullet();
    WaitUntilIdle();
    EXPECT_EQ(Gun().curBulletNum, Row().bulletMaxNum);
  }
}

TEST_F(Weapons, RequestsAtTheWrongTimeAreDropped) {
  Draw(kPistol);
  Shoot();
  // The first shot is still running, so neither this one nor the switch below takes effect: one
  // round is gone and the pistol stays in hand.
  Shoot();
  Gun().StartSwitch(kUzi, false, true);
  WaitUntilIdle();
  EXPECT_EQ(Gun().curGunI, kPistol);
  EXPECT_EQ(Gun().curBulletNum, Row().bulletMaxNum - 1);

  Gun().RefreshBullet();
  session.Wait(0.5f);
  // Half a second into the reload a shot must not break it off; compare the shotgun, whose reload
  // gives way.
  Shoot();
  EXPECT_EQ(Gun().curGunStateType, GunState::RefreshBullet);
}

TEST_F(Weapons, AnEmptyShotgunReloadsRoundByRoundUntilItIsFired) {
  Draw(kShotgun);
  // Leaves one round, which the next shot spends; the reload then starts without being asked for.
  Gun().SetBulletNum(false, 1 - Gun().curBulletNum);
  Shoot();
  ASSERT_TRUE(session.WaitFor([] { return Gun().curBulletNum == 3; }, 5));
  Shoot();
  session.Wait(2);
  // The shot at 3 rounds leaves 2, and two seconds later there are still 2: firing ended the
  // reload for good.
  EXPECT_EQ(Gun().curBulletNum, 2);
}

// A held trigger asks for a shot every frame; an empty magazine clicks once, and again once it has been
// filled and emptied.
TEST_F(Weapons, AnEmptyMagazineClicksOnceWhileTheTriggerIsHeld) {
  // A sound that outlasts the shots and the reload, so that what still sounds afterwards counts the clicks.
  framework::SoundManager::self->dryFireClip = AudioClip::Load("sounds/ui_lose.ogg");
  Draw(kUzi);
  // The second pass shows that the click is armed again by the reload.
  for (int magazine = 0; magazine < 2; ++magazine) {
    session.Wait(3);  // for the gun's own sounds to end
    const int quiet = Speaker::VoicesSounding();
    Gun().SetBulletNum(false, 1 - Gun().curBulletNum);
    // The first frame spends the single round; the other requests meet an empty gun or its reload.
    for (int frame = 0; frame < 60; ++frame) {
      Rig().SetFireBullet();
      session.Step();
    }
    WaitUntilIdle();
    EXPECT_EQ(Gun().curBulletNum, Row().bulletMaxNum);
    // Voices are counted against the number before the trigger was held, so one more voice means
    // one click.
    EXPECT_EQ(Speaker::VoicesSounding() - quiet, 1);
    session.Wait(6);
  }
}

TEST_F(Weapons, TheArcGunRechargesAndItsSkillWaitsForAnEnemy) {
  Draw(kArcGun);
  BattleScreen::current->IsOpenElectricGunSkill = true;
  // Nothing stands in front, so the shot is spent but the skill stays ready.
  Shoot();
  EXPECT_TRUE(BattleScreen::current->IsOpenElectricGunSkill);
  session.Wait(1.5f);
  EXPECT_EQ(Gun().curBulletNum, Row().bulletMaxNum);

  const Dummy& head = AddDummy({0, 0, 5}, "Head");
  Shoot();
  EXPECT_TRUE(head.IsreceiveGunSkillElec);
  EXPECT_FALSE(BattleScreen::current->IsOpenElectricGunSkill);
  // The collider is a head, yet this gun reports the body.
  EXPECT_EQ(head.hits.at(0).enemySite, EnemySite::Body);
}

TEST_F(Weapons, ABulletPassesAsManyEnemiesAsItMayAndNoWall) {
  Draw(kPistol);
  // Passing through one enemy means that two are hit, so the third at 12 gets nothing.
  Row().throughNum = 1;
  const Dummy &head = AddDummy({0, 0, 4}, "Head"), &leg = AddDummy({0, 0, 8}, "LeftLeg");
  const Dummy& third = AddDummy({0, 0, 12});
  Shoot();
  EXPECT_EQ(head.hits.at(0).enemySite, EnemySite::Head);
  EXPECT_FLOAT_EQ(head.hits.at(0).damage, Row().damage * Row().headDamage);
  EXPECT_EQ(leg.hits.at(0).enemySite, EnemySite::LeftLeg);
  EXPECT_FLOAT_EQ(leg.hits.at(0).damage, Row().damage);
  EXPECT_TRUE(third.hits.empty());

  session.Wait(0.5f);
  // Stands between the targets at 4 and 8: the second shot still reaches the first, but not the
  // one behind.
  AddSolid<BoxCollider>("wall", {0, 0, 6}, "Ground");
  Shoot();
  EXPECT_EQ(head.hits.size(), 2);
  EXPECT_EQ(leg.hits.size(), 1);
}

TEST_F(Weapons, SpreadGrowsWhileTheTriggerIsHeld) {
  Rig().isCameraCanTrembling = true;  // no sway
  Draw(kUzi);
  Row().damageRadius = 5;
  const Dummy& dummy = AddDummy({0, 0, 5});
  for (const int held : {0, 1, 4}) {
    // Sets the length of the burst directly. The hit moves 0.01 off the centre for each count on
    // both axes, so 4 gives 0.04.
    BattleScreen::current->comboAttackCnt = held;
    Shoot();
    WaitUntilIdle();
    // Measured in the camera's own space, where x and y are the distances from the middle of the
    // view.
    const Vec3 off = Rig().mainCameraTf->object().ToLocal(dummy.hits.back().hitPoint);
    EXPECT_NEAR(std::abs(off.x), 0.01f * held, 0.002f);
    EXPECT_NEAR(std::abs(off.y), 0.01f * held, 0.002f);
  }
}

TEST_F(Weapons, AProjectileCountsOnceWhenShotDownAndThenLetsShotsPass) {
  Draw(kShotgun);
  Row().damageRadius = 5;  // every pellet within a few centimetres of the middle
  const Dummy& behind = AddDummy({0, 0, 9});
  const Template swords = Template::Load("Prefab/Enemy/Sword");
  Object& sword = framework::ResourcePool::Instance().Spawn(swords, {0, 0, 6});
  const int before = rewards::TaskManager::instence->curShotVenomNum;
  Shoot();
  EXPECT_TRUE(sword.Get<enemies::FlyBullet>()->isDead);
  EXPECT_EQ(rewards::TaskManager::instence->curShotVenomNum, before + 1);
  // One pellet is used up on the sword, and the rest must reach the dummy in the same shot.
  EXPECT_EQ(std::ssize(behind.hits), Row().shrapnelNum - 1) << "the pellets after the first pass it";

  // The sword has to be back in the pool before the next spawn can hand out the same object; the
  // equal address then proves that its dead state was reset.
  ASSERT_TRUE(session.WaitFor([&] { return !sword.IsActive(); }, 3));
  WaitUntilIdle();
  ASSERT_EQ(&framework::ResourcePool::Instance().Spawn(swords, {0, 0, 6}), &sword) << "from the pool";
  Shoot();
  EXPECT_EQ(rewards::TaskManager::instence->curShotVenomNum, before + 2) << "it can be shot down again";
}

TEST_F(Weapons, AThrowProtectsHimIgnoresRequestsAndHandsTheGunBack) {
  Draw(kLauncher);
  // Read while the launcher is in hand, for during the throw there is no current gun.
  const auto damage = static_cast<float>(Row().damage);
  Gun().StartSwitch(PlayerGun::kBombThrow, true, true);
  // In the middle of the throw, where the requests below have to be ignored.
  session.Wait(0.4f);
  ASSERT_FALSE(Gun().curGunProperty);
  EXPECT_TRUE(Player::instance->isInvincible);
  Shoot();
  Gun().RefreshBullet();
  Gun().StartSwitch(-1, false, true);

  // A grenade that was still in the air.
  Dummy& dummy = AddDummy({30, 0, 0});
  // Spawns the burst itself beside the dummy. It must deal the launcher's damage although the
  // launcher is not held at that moment.
  framework::ResourcePool::Instance().Spawn(GameManager::instance->LiudanbulletHoleEffect, {30, 0, 1});
  EXPECT_EQ(dummy.hits.at(0).damage, damage);

  WaitUntilIdle();
  EXPECT_EQ(Gun().curGunI, kLauncher);
  EXPECT_FALSE(Player::instance->isInvincible);
}

TEST_F(Weapons, AGrenadeBurstsOnAWallAndReachesAllInItsRadius) {
  Draw(kLauncher);
  Shoot();
  ASSERT_TRUE(Object::FindInScene<LiudanFire>());
  // With no wall yet, the grenade meets nothing and has to remove itself within this time.
  session.Wait(7);
  EXPECT_FALSE(Object::FindInScene<LiudanFire>()) << "one that meets nothing is removed";

  auto& wall = AddSolid<BoxCollider>("wall", {0, 0, 10}, "Ground");
  wall.size = {4, 4, 0.1f};
  wall.object().tag = "Ground";
  // The burst at the wall reaches 5 to either side but not 12.
  Dummy &left = AddDummy({-5, 0, 10}), &right = AddDummy({5, 0, 10}), &far = AddDummy({12, 0, 10});
  // Targets that leave as they are hit change the set of enemies during the blast; both must still
  // be struck, and once each.
  left.leavesWhenHit = right.leavesWhenHit = true;
  Shoot();
  session.Wait(1);
  EXPECT_EQ(left.hits.size(), 1);
  EXPECT_EQ(right.hits.size(), 1);
  EXPECT_TRUE(far.hits.empty());
}

}  // namespace
}  // namespace battle
