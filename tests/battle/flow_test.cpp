/*
 * Plays whole levels through the playtest session to check spawning, death and revival, locking
 * on, winning, sounds and the boss's route. A test enters a level, places walkers relative to the
 * player or lets the level send its own, changes the shared singletons and then advances the
 * session. Kills go through the ordinary attack path, so the game's own reactions follow from
 * them. Waiting conditions may act as well as look, as where a wait kills enemies until a boss
 * appears.
 */
#include <gmock/gmock.h>

#include "battle/battle_screen.h"
#include "battle/flow/enemy_creat.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "enemies/bosses/boss_enemy.h"
#include "framework/sound_manager.h"
#include "playtest/battle.h"

namespace battle {
namespace {

using namespace engine;
using enemies::Enemy;

class Battle : public testing::Test {
 protected:
  // The guide is switched off before the level is entered, so that the level starts without it.
  void Enter(int level) {
    data::PlayerState().isNeedGuide = false;
    playtest::EnterLevel(session, level);
  }

  // The player stands at the start of a level, with nothing set off.
  void EnterEmptyStreet() {
    Enter(2);
    session.Wait(0.1f);
    Player::instance->curMoveSpeed = 0;
  }

  // Builds the entry a spawner takes. The place is given in the player's own directions and turned
  // into a world position held by a new object, since the entry refers to an object and not to
  // coordinates.
  static EnemyClass Walker(float ahead, float right = 0, float nextTime = 0) {
    Object& point = Object::Create("point");
    point.SetPosition(Player::instance->object().ToWorld({right, 0, ahead}));
    return {.Obj = Template::Load("Enemies/thin_walker"),
            .NextTime = nextTime,
            .CreatPos = point,
            .isAttackPlayer = true};
  }

  // Does by hand what a spawner does for an entry: the enemy is first made at the entry's point
  // and then initialised with the entry.
  static Ref<Enemy> Spawn(EnemyClass entry) {
    const Ref<Enemy> enemy = entry.Obj.Instantiate(entry.CreatPos->Position()).Get<Enemy>();
    enemy->SpawnInit(entry);
    return enemy;
  }

  // Takes anything that has ReceiveAttack, so the player, a hostage and an enemy all die by the
  // same route as in play.
  static void Kill(auto& victim) {
    AttackParam ap{.damage = kKillingDamage, .isSpecialDead = true};
    victim.ReceiveAttack(ap);
  }

  static void KillAll() {
    for (const auto& enemy : LevelManager::EnemyList(LevelManager::instance->LevelEnemys)) {
      // Enemies already marked as dying are passed over, so repeated calls do not strike them
      // again.
      if (!enemy->isWillDead) Kill(*enemy);
    }
  }

  playtest::Session session;
};

TEST_F(Battle, ASpawnerKeepsItsRhythmAndTheCap) {
  EnterEmptyStreet();
  GameManager::instance->maxEnemyCount = 2;
  const Template recipe("Spawner", [](Object& root) {
    // The checks fall at 0.9, 2.9 and 4.9 seconds. The first walker's NextTime of 2 keeps the
    // second back beyond 2.9; at 4.9 two are alive, which is the cap, and the third has to wait.
    root.Add<EnemyCreat>().EnemyWaves = {{1, {Walker(15, 0, 2), Walker(16), Walker(17)}},
                                         {.Enemys = {Walker(15)}}};
  });
  const Ref<EnemyCreat> spawner = recipe.Instantiate().Get<EnemyCreat>();
  const auto createdAfter = [&](float seconds) {
    session.Wait(seconds);
    return spawner->curEnemyCreatlist.size();
  };
  EXPECT_EQ(createdAfter(0.9f), 0u);
  EXPECT_EQ(createdAfter(2), 1u);
  EXPECT_EQ(createdAfter(2), 2u) << "the cap holds the third back";

  // With room for twelve the third walker comes, yet the count stops at 3 and not 4, because the
  // next wave needs the first one dead.
  GameManager::instance->maxEnemyCount = 12;
  EXPECT_EQ(createdAfter(2), 3u) << "the second wave waits for the first to die";
  KillAll();
  EXPECT_TRUE(session.WaitFor([&] { return spawner->curEnemyCreatlist.size() == 4; }, 6));
  // The fourth walker is out but alive, so the spawner is not over until that one is killed too.
  EXPECT_FALSE(spawner->isAllOver);
  KillAll();
  EXPECT_TRUE(session.WaitFor([&] { return spawner->isAllOver; }, 6));
}

TEST_F(Battle, AReviveKillsEveryEnemyNearbyAndNoOther) {
  EnterEmptyStreet();
  // Several stand within reach because a leg-broken enemy leaves the list when hit: a walk over
  // the changing list could skip its neighbour, which a single enemy would not show. The one at 16
  // marks the far side of the reach.
  const Ref<Enemy> near[] = {Spawn(Walker(4)), Spawn(Walker(6)), Spawn(Walker(8))};
  const Ref<Enemy> far = Spawn(Walker(16));
  for (const auto& enemy : near) enemy->isLegBroken = true;  // such a one leaves the list as it is hit
  Kill(*Player::instance);
  EXPECT_TRUE(IsGameState(GameState::Failed));

  Player::instance->SetPlayerRevive();
  EXPECT_TRUE(IsGameState(GameState::GameRun));
  EXPECT_EQ(Player::instance->curHp, Player::instance->HP);
  for (const auto& enemy : near) EXPECT_TRUE(enemy->isWillDead);
  EXPECT_FALSE(far->isWillDead);
}

TEST_F(Battle, AReviveRestoresWhoeverIsDeadWhateverTheCombatMode) {
  EnterEmptyStreet();
  // A living enemy is needed for the player to be hurt at all; at 30 it is far enough away not to
  // interfere.
  Spawn(Walker(30));
  GameManager::instance->hostageObj.Instantiate(Player::instance->object().ToWorld({0, 0, 3}));
  Kill(*Player::instance);
  Player::instance->SetPlayerRevive();
  EXPECT_FALSE(Player::instance->isDead);

  // Under this mode it is the hostage who is dead and the player who lives, so the revive has to
  // look at who died and not at the mode.
  LevelManager::instance->curCombatMode = CombatMode::闹铃炸弹;
  Kill(*Hostage::Instance);
  Player::instance->SetPlayerRevive();
  EXPECT_FALSE(Hostage::Instance->isDead);
  EXPECT_TRUE(IsGameState(GameState::GameRun));
}

TEST_F(Battle, ALockOnGoesFromTheLastEnemyInViewToTheNearestOne) {
  EnterEmptyStreet();
  // The order of spawning matters: the lock begins with the one added last. From there, at 1.5 to
  // the right, the one at 0.3 is 1.2 away and the one at -1.5 is 3 away. The walker at -8 is out
  // of view and must not be counted.
  const Ref<Enemy> behind = Spawn(Walker(-8)), near = Spawn(Walker(6, 0.3f)), far = Spawn(Walker(6, -1.5f)),
                   last = Spawn(Walker(6, 1.5f));
  LevelManager& level = *LevelManager::instance;
  session.Step();
  level.LockAllEnemy();
  ASSERT_EQ(level.lockedEnemys.size(), 3u);
  for (const auto& expected : {last, near, far}) {
    // The lock moves on during a step, so the kill at the end of one round is seen at the start of
    // the next.
    session.Step();
    ASSERT_EQ(level.curLockedEnemy, expected);
    Kill(*expected);
  }
  session.Step();
  EXPECT_FALSE(level.isLockEnemy);
  EXPECT_FALSE(behind->isLocked);
}

TEST_F(Battle, ANormalLevelIsWonOnlyAtTheEndOfItsRoute) {
  EnterEmptyStreet();
  // All enemies being out is not enough by itself; the state must still be running until the goal
  // is reached.
  LevelManager::instance->isLastEnemyCreatOver = true;
  session.Wait(0.1f);
  EXPECT_TRUE(IsGameState(GameState::GameRun));
  Player::instance->isArriveGoal = true;
  session.Until("WinPanel", 0.1f);
}

TEST_F(Battle, ASniperLevelIsWonByAnyOneGoalOfACountedKind) {
  using enum enemies::MonsterId;
  EnterEmptyStreet();
  LevelManager& level = *LevelManager::instance;
  // A reference into the level table, so the changes below are what SetGameWin reads.
  LevelInfor& row = level.levelInfors.at(data::PlayerState().curSelectChapterI);
  row.curType = ChapterType::狙击关卡;
  // One goal met is enough: one nurse of 1 wins although no thin walker of 3 has fallen. All goals
  // are still gone through, so the two counters show the last goal even when an earlier one won. A
  // goal of 0 is met at once, but kinds that are not counted give -1 and do not win even with a
  // need of 0.
  const struct {
    std::vector<EnemyGoal> goals;
    int thin, nurse;
    bool isWon;
    int killNum, curKillNum;  // of the last goal
  } cases[] = {
      {{{瘦普通怪, 3}}, 2, 0, false, 2, 3},
      {{{瘦普通怪, 3}, {女普通怪, 1}}, 0, 1, true, 1, 1},
      {{{女普通怪, 1}, {瘦普通怪, 3}}, 0, 1, true, 0, 3},
      {{{瘦普通怪, 0}}, 0, 0, true, 0, 0},
      {{{小丑怪J, 0}, {Boss, 0}}, 5, 5, false, -1, 0},
  };
  for (const auto& c : cases) {
    // A won case leaves the state at Win, so it is set back before the next one.
    GameManager::instance->gamestate = GameState::GameRun;
    row.levelGoals = {{.enemyGoal = c.goals}};
    level.killNomoreEnemyNum = c.thin;
    level.killWomenEnemyNum = c.nurse;
    level.SetGameWin();
    EXPECT_EQ(IsGameState(GameState::Win), c.isWon) << "with " << c.goals.size() << " goals";
    EXPECT_EQ(BattleScreen::current->isCanStop, !c.isWon) << "the pause would open over the win";
    BattleScreen::current->isCanStop = true;
    EXPECT_EQ(level.killNum, c.killNum);
    EXPECT_EQ(level.curKillNum, c.curKillNum);
  }
}

// The hit that kills hurts as every hit does, the voice or the sound, and the hero's death cry comes over it.
TEST_F(Battle, TheFatalHitSoundsAsAnyHitWithTheDeathOverIt) {
  EnterEmptyStreet();
  Spawn(Walker(30));
  framework::SoundManager& sounds = *framework::SoundManager::self;
  // Copies, not references: the clips are emptied in the loop and put back from these.
  const framework::SoundManager::Clip death = sounds.heroDeathClip, hurt = sounds.playerHurtAudioClip,
                                      cry = sounds.playerHurtAc;
  const auto heard = [&] { return sounds.effectAS->IsPlaying() || sounds.playerSpeakAs->IsPlaying(); };
  struct Case {
    bool hurts, dies;
  };
  // In the first case only the hurt sounds have a clip, in the second only the death cry, so
  // whatever is heard must come from the one under test.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.hurts);
    sounds.playerHurtAudioClip = c.hurts ? hurt : framework::SoundManager::Clip();
    sounds.playerHurtAc = c.hurts ? cry : framework::SoundManager::Clip();
    sounds.heroDeathClip = c.dies ? death : framework::SoundManager::Clip();
    // Sound left from the previous death would make the check below pass without a new one.
    ASSERT_TRUE(session.WaitFor([&] { return !heard(); }, 10));
    Kill(*Player::instance);
    EXPECT_TRUE(Player::instance->isDead);
    EXPECT_TRUE(heard());
    // The next case needs a living player to kill. The walker started well beyond the reach of a
    // revive, so this need not remove the enemy that lets him be hurt.
    Player::instance->SetPlayerRevive();
  }
}

// A boss level opens on the boss's board and his track: the level's own track never cuts in before it.
TEST_F(Battle, ABossLevelPlaysOnlyTheBossTrack) {
  const framework::SoundManager& sounds = *framework::SoundManager::self;
  std::vector<std::string> tracks;
  // Set before the level is entered, so that the first steps are watched too. Interface sounds
  // share this speaker and are left out, and a track that goes on playing is noted once.
  session.BeforeEachStep([&] {
    const std::string track = sounds.bgAS->clip.Name();
    if (track != sounds.ef_UI.Name() && (tracks.empty() || tracks.back() != track)) tracks.push_back(track);
  });
  Enter(5);
  session.Wait(3);
  EXPECT_THAT(tracks, testing::ElementsAre(sounds.bg_boss.Name()));
  EXPECT_TRUE(sounds.bgAS->IsPlaying());
}

TEST_F(Battle, StandingIdleEndsInTheRelivePanel) {
  Enter(2);
  session.Until("RelivePanel", 180);
}

TEST_F(Battle, TheChasingBossFollowsThePlayerRoundTheLoopMoreThanOnce) {
  Enter(25);
  Player::instance->isInvincible = true;
  // The condition also does the work: while there is no boss it kills whoever is present, which
  // lets the level go on to him.
  ASSERT_TRUE(session.WaitFor(
      [] {
        if (Player::instance->curBoss) return true;
        KillAll();
        return false;
      },
      90));
  const Ref<enemies::BossEnemy> boss = Player::instance->curBoss;
  int laps = 0, place = -1;
  const auto hasLappedTwice = [&] {
    // The point index grows along the loop and falls when it starts again, so a drop marks one
    // lap: from 9 to 0 adds one. The start value of -1 keeps the first reading from counting.
    laps += boss->CoordinateLinePointI < place;
    place = boss->CoordinateLinePointI;
    return laps == 2;
  };
  // With a cap of 0 the spawners add no one else during the long chase.
  GameManager::instance->maxEnemyCount = 0;
  EXPECT_TRUE(session.WaitFor(hasLappedTwice, 400));
}

TEST_F(Battle, TheBotWinsTheFirstLevelThroughItsHints) {
  playtest::EnterLevel(session, 0);
  // Allows the bot 180 seconds and accepts nothing but a win.
  EXPECT_EQ(playtest::Fight(session, 180).result, "win");
}

}  // namespace
}  // namespace battle
