/*
 * Places the level's props in front of a halted player and checks whom they hurt, what they give
 * and when they ignore a request. The fixture enters a level once for each test and offers helpers
 * that place prefabs and enemies relative to the player. Props are set off through their own
 * methods, and the session is then advanced by their own timing fields, so the waits follow the
 * tuning of the props. Enemies, player, time scale and combat mode are shared with the running
 * battle and are read from there.
 */
#include <gtest/gtest.h>

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/player.h"
#include "battle/flow/wave.h"
#include "battle/props/black_hole.h"
#include "battle/props/electric_tower.h"
#include "battle/props/oil_box.h"
#include "battle/props/scene_item.h"
#include "battle/props/set_ice_effect_active.h"
#include "battle/props/windmill.h"
#include "battle/props/wooden_box.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "enemies/good_dog.h"
#include "engine/core/time.h"
#include "playtest/battle.h"

namespace battle {
namespace {

using namespace engine;
using enemies::Enemy;

// The player stands at the start of a level, with nothing set off.
class Props : public testing::Test {
 protected:
  Props() {
    data::PlayerState().isNeedGuide = false;
    playtest::EnterLevel(session, 2);
    session.Wait(0.1f);
    Player::instance->curMoveSpeed = 0;
  }

  // Turns a distance ahead and to the right into a world position, so the tests do not depend on
  // where the level starts or which way it faces.
  static Vec3 Ahead(float metres, float right = 0) {
    return Player::instance->object().ToWorld({right, 0, metres});
  }

  // Gives the prop the player's rotation, so that its own axes agree with those of Ahead.
  template <typename T>
  static Ref<T> Place(const std::string& path, Vec3 position) {
    return Template::Load(path).Instantiate(position, Player::instance->object().Rotation()).Get<T>();
  }

  static Ref<Enemy> Spawn(Vec3 position, const std::string& kind = "thin_walker") {
    const Ref<Enemy> enemy = Place<Enemy>("Enemies/" + kind, position);
    // The enemy itself serves as its spawn point, as it already stands where it should.
    EnemyClass entry{.CreatPos = enemy->object(), .isAttackPlayer = true};
    enemy->SpawnInit(entry);
    return enemy;
  }

  // A killed enemy may already have been destroyed, which empties the reference, so an empty one
  // counts as killed.
  static bool IsKilled(const Ref<Enemy>& enemy) { return !enemy || enemy->isWillDead; }

  static void BreakCrate(SceneItemType holds) {
    const auto crate = Place<WoodenBox>("Props/crate", Ahead(6));
    crate->curType = holds;
    // The three amounts are set alike, so a test can expect 3 of whatever the crate holds.
    crate->goldCnt = crate->hpAdd = crate->dogCnt = 3;
    crate->SetDead();
    EXPECT_FALSE(crate->object().IsActive());
  }

  playtest::Session session;
};

TEST_F(Props, ChainedBarrelsBlowUpOnceEachAndReachEveryEnemyInRange) {
  const auto near = Place<OilBox>("Props/oil_barrel", Ahead(6));
  const auto far = Place<OilBox>("Props/oil_barrel", Ahead(18));
  // Each barrel lists both, itself included, so the chain leads back to where it began and ends
  // only because a barrel blows up once.
  near->relationOilBox = far->relationOilBox = {near, far};
  const std::vector doomed = {Spawn(Ahead(5)), Spawn(Ahead(7)), Spawn(Ahead(6, 1)), Spawn(Ahead(17))};
  // At 12 it is 6 away from either barrel, while the doomed ones stand within about 1.
  const auto spared = Spawn(Ahead(12)), fat = Spawn(Ahead(19), "fat_butcher");
  const auto boss = Spawn(Ahead(18, 1), "fat_butcher");
  boss->isBoss = true;
  // Without shields the whole loss shows in the health.
  fat->curShieldNum = boss->curShieldNum = 0;

  near->ReceiveAttack(0);
  // The far barrel has gone off with the near one, so this hit must do nothing. The fat one keeps
  // half his health and the boss four fifths; a second blast would take more.
  far->ReceiveAttack(0);
  for (const auto& enemy : doomed) EXPECT_TRUE(IsKilled(enemy));
  EXPECT_EQ(spared->curHp, spared->HP);
  EXPECT_FLOAT_EQ(fat->curHp, fat->HP * 0.5f);
  EXPECT_FLOAT_EQ(boss->curHp, boss->HP * 0.8f);
}

TEST_F(Props, ACarriedBarrelKillsItsCarrierOrHitsThePlayerUnlessShotDown) {
  const auto carrier = Spawn(Ahead(20), "fat_butcher");
  const auto held = Place<OilBox>("Props/carried_barrel", Ahead(10));
  // Being a child of the enemy is what makes him the carrier.
  held->object().SetParent(&carrier->object());
  held->ReceiveAttack(0);
  EXPECT_TRUE(IsKilled(carrier));

  Spawn(Ahead(25));  // nothing hurts him while no enemy lives
  for (const bool isShotDown : {true, false}) {
    const float health = Player::instance->curHp;
    const auto thrown = Place<OilBox>("Props/carried_barrel", Ahead(10) + kUp);
    thrown->SetMove();
    session.Wait(0.3f);
    if (isShotDown) thrown->ReceiveAttack(0);
    // Together with the 0.3 seconds before, this is longer than the flight, so a barrel that was
    // not shot down has arrived.
    session.Wait(thrown->MoveTm);
    EXPECT_TRUE(thrown->isDead);
    EXPECT_EQ(Player::instance->curHp < health, !isShotDown);
  }
}

TEST_F(Props, CratesGiveWhatTheyHold) {
  const int gold = data::PlayerState().goldNum;
  BreakCrate(SceneItemType::Gold);
  // Loads the state again, so the gold must have been saved and not merely added in memory.
  data::PlayerState().SetLoadData();
  EXPECT_EQ(data::PlayerState().goldNum, gold + 3);

  // Low enough that 3 more cannot run into the maximum.
  Player::instance->curHp = 10;
  BreakCrate(SceneItemType::Hp);
  Object::FindInScene<SceneItem>()->SetDead();
  EXPECT_EQ(Player::instance->curHp, 13);

  BreakCrate(SceneItemType::Dog);
  EXPECT_EQ(Object::FindAllInScene<enemies::GoodDog>().size(), 3u);

  BreakCrate(SceneItemType::PigHead);
  const Ref<SceneItem> pig = Object::FindInScene<SceneItem>();
  // Taken at once, the item must stay; the same call works after the wait below.
  pig->SetDead();
  EXPECT_FALSE(LevelManager::instance->isInPigHeadTm) << "not in its first second";
  session.Wait(2);
  EXPECT_NEAR(pig->object().Position().y, Ahead(6).y, 0.3f) << "it has landed";
  pig->SetDead();
  EXPECT_TRUE(LevelManager::instance->isInPigHeadTm);
}

TEST_F(Props, TheAlarmBombBlastsInSlowMotionAndADudStillRestoresTheMode) {
  // In the failed state the bomb is a dud: it kills no one and leaves the time scale at 1, but the
  // normal combat mode still has to return.
  for (const GameState state : {GameState::Failed, GameState::GameRun}) {
    BattleScreen::current->SetfireBallSkill();
    const Ref<BlackHole> bomb = BlackHole::Instance;
    EXPECT_EQ(LevelManager::instance->curCombatMode, CombatMode::闹铃炸弹);
    GameManager::instance->gamestate = state;
    // The walker is placed 0.1 seconds before the blast, and the check comes about 0.2 seconds
    // after it.
    session.Wait(bomb->delayBoomTm - 0.1f);
    const auto walker = Spawn(bomb->object().Position());
    session.Wait(0.3f);
    EXPECT_EQ(IsKilled(walker), state == GameState::GameRun);
    EXPECT_FLOAT_EQ(Time::Scale(), state == GameState::GameRun ? 0.2f : 1);
    EXPECT_EQ(LevelManager::instance->curCombatMode, CombatMode::普通模式);
    // Slow motion has to end by the time the bomb is gone.
    EXPECT_TRUE(session.WaitFor([&] { return !bomb; }, 2.1f));
    EXPECT_EQ(Time::Scale(), 1);
  }
  session.Wait(1);
  EXPECT_FALSE(CameraManager::instance->isShake()) << "the blast must not rattle the aim for long";
}

TEST_F(Props, TheTowerStrikesWhileItsBarrierStandsAndIgnoresShotsWhileItGoesDark) {
  const auto tower = Place<ElectricTower>("Props/electric_tower", Ahead(8));
  tower->SetElectircActive();
  session.Wait(0.7f);
  // The tower is charged at this point but its barrier is not up, so the walker is spawned before
  // the strike begins.
  EXPECT_EQ(tower->quanIndex, 3);
  EXPECT_FALSE(tower->ElectBarrier->IsActive());
  const auto walker = Spawn(Ahead(10));
  EXPECT_TRUE(session.WaitFor([&] { return IsKilled(walker); }, 7));

  ASSERT_TRUE(session.WaitFor([&] { return tower->IsCloseTower; }));
  // Asked for while the tower is shutting down, this must not start it again: the index returns to
  // 0 and the green point comes on.
  tower->SetElectircActive();
  session.Wait(tower->intervaltimeclose + 0.5f);
  EXPECT_EQ(tower->quanIndex, 0);
  EXPECT_TRUE(tower->LeftTowerGreenPoint->IsActive());
}

TEST_F(Props, TheWindmillCutsAllButTheFrozenAndMustCool) {
  const auto mill = Place<Windmill>("Props/windmill", Ahead(10));
  // Equal distances to both sides of the mill, so only the freezing tells the two apart.
  const auto walker = Spawn(Ahead(10, 2)), frozen = Spawn(Ahead(10, -2));
  frozen->ForzenEnemy(true, 60, 0);
  session.Wait(0.2f);
  // A mill at rest hurts no one who stands beside it.
  EXPECT_FALSE(walker->ISReceivePropDamage);
  mill->SetRotate();
  EXPECT_TRUE(session.WaitFor([&] { return IsKilled(walker); }, 5));

  ASSERT_TRUE(session.WaitFor([&] { return mill->IsCdIng; }));
  EXPECT_FALSE(IsKilled(frozen));
  // Dropped during the cooldown; the same call after WindCD opens the trap.
  mill->SetRotate();
  EXPECT_FALSE(mill->IsOpenTrap);
  session.Wait(mill->WindCD + 0.1f);
  mill->SetRotate();
  EXPECT_TRUE(mill->IsOpenTrap);
}

TEST_F(Props, IceFadesAfterItsLifeAndIsWholeAgainWhenHidden) {
  // Built in code so that the life is known: whole for 1 second and then fading, it is half
  // transparent at 1.5 seconds, with red halfway from 1 to 0.5.
  Object& block = Template("Ice", [](Object& root) {
                    auto& ice = root.Add<SetIceEffectActive>();
                    ice.meshRenderer_Materials = {root.Add<MeshRenderer>()};
                    ice.life = 1;
                  }).Instantiate();
  // A reference, so the later checks read the present tint.
  const Color& tint = block.Get<MeshRenderer>()->tint;
  session.Wait(1.5f);
  EXPECT_NEAR(tint.a, 0.5f, 0.04f);
  EXPECT_NEAR(tint.r, 0.75f, 0.02f);
  // Hiding restores the colour, so that the block is whole when it is shown again.
  block.SetActive(false);
  EXPECT_EQ(tint, kWhite);
}

}  // namespace
}  // namespace battle
