/*
 * Drives a battle to its pause or its end and checks the panels that follow: what they pay, what
 * they show, which buttons answer, and that time runs at its normal speed afterwards. The fixture
 * supplies the steps: Enter starts a level, Die, Win and HostageDies bring up a panel, and Leave
 * presses a way out and checks the menu behind it. Tests fill in the fields of state that a panel
 * reads before they open it. The lost panel ignores a tap that comes too early, so waits of about
 * two seconds go before taps on it and on the win panel.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/flow/game_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "engine/core/clock.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "framework/widgets/tip_text.h"
#include "hud/game_panel.h"
#include "hud/results/endless_level.h"
#include "hud/results/lost_panel.h"
#include "hud/results/pause_panel.h"
#include "hud/results/relive_panel.h"
#include "hud/results/win_panel.h"
#include "playtest/battle.h"

namespace hud {
namespace {

using namespace battle;
using namespace engine;
using namespace framework;

class Results : public testing::Test {
 protected:
  // The guide is switched off before the level loads, so that the hints for a new player do not
  // pause the battle under test.
  void Enter(int level) {
    state.isNeedGuide = false;
    playtest::EnterLevel(session, level);
    session.Wait(0.5f);
  }

  // Works on anything with a ReceiveAttack, which here means the player, the hostage and enemies.
  static void Kill(auto& victim) {
    AttackParam ap{.damage = kKillingDamage, .isSpecialDead = true};
    victim.ReceiveAttack(ap);
  }

  void Die() {
    // Nothing hurts him while no enemy lives.
    ASSERT_TRUE(session.WaitFor([] {
      // The condition strikes the blow itself, so a blow that has no effect is followed by another
      // at the next check until he is dead.
      Kill(*Player::instance);
      return Player::instance->isDead;
    }));
    session.Until("RelivePanel");
    session.Wait(0.2f);
  }

  // Sets the state and opens the panel directly, without the battle having been won, so a test can
  // call it twice in one level to compare a first clear with a replay.
  WinPanel& Win() {
    GameManager::instance->gamestate = GameState::Win;
    OpenUI(EnumUIType::WinPanel);
    session.Wait(2.1f);
    return *Object::FindInScene<WinPanel>();
  }

  void Leave(const std::string& button, const std::string& nextPanel) {
    session.Tap(button);
    session.Until(nextPanel);
    session.Wait(0.1f);
    EXPECT_FALSE(GamePanel::instance);
    EXPECT_EQ(ToString(state.uiPanels.back()), nextPanel);
    EXPECT_EQ(Time::Scale(), 1);
  }

  void HostageDies() {
    // Puts a hostage three units from the player along his own z axis, so the level needs none of
    // its own. The step after it comes before Hostage::Instance is used.
    GameManager::instance->hostageObj.Instantiate(Player::instance->object().ToWorld({0, 0, 3}));
    session.Step();
    Kill(*Hostage::Instance);
    session.Until("RelivePanel");
  }

  // Kills whatever lives until a kill slows time down: the last of a level, or any in a sniper level.
  void SlowTime() {
    // Only a speed strictly between 0 and 1 counts, which rules out both a pause and normal time.
    // Enemies already dying are passed over, so none is killed twice. A timeout returns from this
    // helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(session.WaitFor(
        [] {
          for (const auto& enemy : LevelManager::EnemyList(LevelManager::instance->LevelEnemys)) {
            if (enemy && !enemy->isWillDead) Kill(*enemy);
          }
          return Time::Scale() > 0 && Time::Scale() < 1;
        },
        120));
  }

  // Members are built in the order they are declared, so the session exists before state is bound
  // to the player's data. Keep them in this order.
  playtest::Session session;
  data::DataManager& state = data::PlayerState();
};

TEST_F(Results, PausingKeepsTheSettingsInForceUntilASliderMoves) {
  Enter(2);
  const float factor = GameManager::instance->mouseMoveSpeed;
  const auto pauseAndGoOn = [this] {
    session.Back();
    ASSERT_TRUE(PausePanel::instance && PausePanel::instance->object().IsActive());
    session.Tap("continueBtn");
  };
  pauseAndGoOn();
  // The speed in force is the slider's value times mouseMoveSpeed: 0.5 before a slider has moved,
  // 0.8 after the change below.
  EXPECT_FLOAT_EQ(GamePanel::instance->crossStarMoveSpeed, 0.5f * factor);
  EXPECT_FLOAT_EQ(SoundManager::self->soundvoice, 1);
  EXPECT_FALSE(Store::Has(GamePanel::kAimSpeedKey) || Store::Has(SoundManager::kVolumeKey))
      << "opening and closing the pause stores nothing";

  session.Back();
  PausePanel::instance->curSlider->SetValue(0.8f);
  PausePanel::instance->voiceCurSlider->SetValue(0.2f);
  session.Tap("continueBtn");
  EXPECT_FLOAT_EQ(GamePanel::instance->crossStarMoveSpeed, 0.8f * factor);
  EXPECT_FLOAT_EQ(Store::GetFloat(SoundManager::kVolumeKey, 1), 0.2f);
  EXPECT_EQ(Time::Scale(), 1);

  // The next battle's first pause starts from what was stored.
  PausePanel::ReStartGame();
  session.Wait(3);
  pauseAndGoOn();
  EXPECT_FLOAT_EQ(GamePanel::instance->crossStarMoveSpeed, 0.8f * factor);
  EXPECT_FLOAT_EQ(SoundManager::self->soundvoice, 0.2f);
}

// Every way out of a battle, taken in slow motion, over pauses, or both: time runs at its normal speed
// after it, and still does in the battle that follows.
TEST_F(Results, NoSlowMotionOrPauseOutlivesAnyWayOutOfABattle) {
  // A way out is split in two so that an extra pause can be laid on between them: reach goes up to
  // the last press, and leave makes it.
  struct WayOut {
    const char* name;
    int level;
    std::function<void()> reach;  // to the moment before the last press
    std::function<void()> leave;
  };
  const auto toPause = [this] {
    // Back is pressed only when the pause panel is not up yet, as one already open needs no second
    // press.
    if (!PausePanel::instance || !PausePanel::instance->object().IsActive()) session.Back();
  };
  const auto toLost = [this] {
    Die();
    session.Tap("RelivePanel/back");
    session.Until("LostPanel");
    session.Wait(2.1f);
  };
  const auto win = [this] { Win(); };
  const auto toMenus = [&] {
    // Some ways out have already left the battle and need nothing more. Restart, the next sniper
    // level and a revive end in a running battle, which is left through the pause, or through the
    // win panel if that is open.
    if (!GamePanel::instance) return;
    if (IsOpen(EnumUIType::WinPanel)) {
      session.Wait(2.1f);
      session.Tap("returnBtn");
    } else {
      toPause();
      session.Tap("homePage");
    }
    ASSERT_TRUE(session.WaitFor([] { return !GamePanel::instance; }, 10));
  };
  const WayOut ways[] = {
      {"home", 2, toPause,
       [this] {
         Leave("homePage", "ChoiceLevelPanel");
         EXPECT_THAT(state.uiPanels,
                     testing::ElementsAre(EnumUIType::PanelMain, EnumUIType::ChoiceLevelPanel));
       }},
      {"restart", 2, toPause,
       [this] {
         // The reference turns false once the old player is destroyed, which tells a level that
         // was rebuilt from one that merely went on.
         const Ref<Player> first = Player::instance;
         session.Tap("reStart");
         session.Wait(3);
         EXPECT_TRUE(Player::instance && !first) << "the level begins again";
       }},
      {"the lost panel", 2, toLost, [this] { Leave("returnBtn", "ChoiceLevelPanel"); }},
      {"the lost panel's upgrade", 2, toLost, [this] { Leave("upgradeBtn", "GunStorePagePanel"); }},
      {"the win panel", 2, win, [this] { Leave("returnBtn", "BoxPanel"); }},
      {"the next sniper level", 60, win, [this] { session.Tap("WinPanel/continueBtn"); }},
      {"a revive", 2, [this] { Die(); }, [this] { session.Tap("watchVideo"); }},
  };
  // What weighs on time when the battle is left. Seven ways under three holds make 21 battles,
  // each followed by a second one that must also run at normal speed.
  struct Hold {
    const char* name;
    bool isSlow;
    bool isPaused;
  };
  for (const Hold hold : {Hold{"slow motion", true, false}, Hold{"a pause", false, true},
                          Hold{"slow motion and a pause", true, true}}) {
    for (const WayOut& way : ways) {
      SCOPED_TRACE(std::string(way.name) + " in " + hold.name);
      state._savePlayers.curEp = 0;  // no level-up page after the wins
      Enter(way.level);
      if (hold.isSlow) {
        ASSERT_NO_FATAL_FAILURE(SlowTime());
      }
      way.reach();
      // This pause is taken on top of any that reach has already caused, so a way out that
      // releases just its own pause would leave the count above 0.
      if (hold.isPaused) TimeScale::SetPause(true);
      way.leave();
      session.Wait(3);
      EXPECT_EQ(TimeScale::pauseNum(), 0);
      EXPECT_EQ(Time::Scale(), 1);
      ASSERT_NO_FATAL_FAILURE(toMenus());
      Enter(2);
      // Three seconds of the next battle give anything left over from the last one time to change
      // the speed.
      session.Wait(3);
      EXPECT_EQ(Time::Scale(), 1) << "in the battle after";
      ASSERT_NO_FATAL_FAILURE(toMenus());
    }
  }
}

TEST_F(Results, TheHostagesDeathEndsPausingAndTheLostPanelStillLetsThePlayerLeave) {
  Enter(2);
  HostageDies();
  session.Back();
  EXPECT_FALSE(PausePanel::instance && PausePanel::instance->object().IsActive()) << "no pause under it";
  GamePanel::instance->SetGamePause();  // as the pause button would
  EXPECT_FALSE(PausePanel::instance && PausePanel::instance->object().IsActive());
  // A refused pause must not stop time either, as there would be no panel from which to start it
  // again.
  EXPECT_NE(Time::Scale(), 0);

  session.Tap("RelivePanel/back");
  session.Until("LostPanel");
  session.Wait(2.1f);
  Leave("returnBtn", "ChoiceLevelPanel");
}

// The hostage's death switches pausing off for the battle itself, not only for the panels over it: the
// first level's skill hint, whose pause no one could answer over the relive panel, does not come.
TEST_F(Results, TheHostagesDeathKeepsTheSkillHintAway) {
  Enter(1);
  HostageDies();
  GamePanel::instance->isNeedGuide = true;  // the skill hint is still to come
  const int pauses = TimeScale::pauseNum();
  GamePanel::instance->AddKillEnemyFury(100);
  session.Wait(0.5f);
  EXPECT_EQ(TimeScale::pauseNum(), pauses);
  // The flag is still set, so the hint was held back and not used up unseen.
  EXPECT_TRUE(GamePanel::instance->isNeedGuide);
}

// Each result panel refuses the pause by itself, even while the battle's pause switch is still on, as
// it is in the step of a revive.
TEST_F(Results, NoPauseOpensOverAResultPanel) {
  Enter(2);
  for (const EnumUIType panel : {EnumUIType::RelivePanel, EnumUIType::LostPanel, EnumUIType::WinPanel}) {
    SCOPED_TRACE(ToString(panel));
    OpenUI(panel);
    session.Wait(0.2f);
    // Switched on again after the panel has opened, so that the panel's own refusal is what is
    // tested and not the battle's switch.
    GamePanel::instance->isCanStop = true;
    session.Back();
    GamePanel::instance->SetGamePause();  // as the pause button would
    EXPECT_FALSE(PausePanel::instance && PausePanel::instance->object().IsActive());
    CloseUI(panel);
    session.Step();
  }
}

// Three revives a day by video, also with the clock put back a day for the last: after them the video
// button looks spent and does nothing.
TEST_F(Results, TheDaysLastVideoReviveGreysTheVideoButton) {
  constexpr double kOverADay = 24 * 3600.0 + 1;
  state.lastWatchVideocount = 2;
  state.lastWatchVideoTime = data::NowStamp();
  // The second video is stamped today and the clock then goes back by a day and a second, so the
  // next one is watched on an earlier date. The count must still go from 2 to 3, and stay at 3
  // once the clock is put right.
  Clock::Shift(-kOverADay);
  Enter(2);
  Die();
  session.Tap("watchVideo");
  ASSERT_EQ(state.lastWatchVideocount, 3);
  Clock::Shift(kOverADay);
  Die();
  const RelivePanel& panel = *Object::FindInScene<RelivePanel>();
  EXPECT_EQ(panel.watchVideo->Get<Image>()->sprite, panel.spentVideoImg);
  session.Tap("watchVideo");
  EXPECT_TRUE(IsOpen(EnumUIType::RelivePanel));
  EXPECT_EQ(state.lastWatchVideocount, 3);
}

TEST_F(Results, TheResultPanelsButtonsWakeInRealTimeEvenOverAStandingBattle) {
  Enter(2);
  Die();
  session.Tap("RelivePanel/back");
  // The pause holds the battle's time still, so the wait below wakes the buttons only if their
  // delay runs in real time.
  TimeScale::SetPause(true);
  session.Wait(2.1f);
  Leave("returnBtn", "ChoiceLevelPanel");
}

TEST_F(Results, OnlyAFirstClearPaysDiamondsAndUnlocksTheNextLevel) {
  Enter(2);
  // Level 2 is unlocked but not yet passed, which makes the first win below a first clear and the
  // second a replay.
  state.saveUnclockChapterI = 2;
  state.savePassChapterI = 1;
  state.awardgoldNum = 100;
  state.awarddiamondNum = 7;
  state.goldNum = state.diamondNum = 0;
  state.HeadKillNum = 2;
  state.nomoreKillNum = 3;
  const WinPanel& first = Win();
  EXPECT_TRUE(first.diamondText->IsActive());
  EXPECT_EQ(first.totalScore->text, "70");
  CloseUI(EnumUIType::WinPanel);
  session.Step();
  const WinPanel& replay = Win();
  EXPECT_FALSE(replay.diamondText->IsActive());
  // Both wins pay their 100 gold, but the 7 diamonds come once.
  EXPECT_EQ(state.goldNum, 200);
  EXPECT_EQ(state.diamondNum, 7);
  EXPECT_EQ(state.GetUnclockLevelNum(), 3);

  session.Tap("watchVideo");
  EXPECT_GT(state.goldNum, 200);
  // Gold began at 0, so taking off the first win's 100 leaves what this panel credited: its own
  // 100 and the video's share.
  EXPECT_EQ(replay.goldAward->text, std::to_string(state.goldNum - 100)) << "the level's and the video's";
  Leave("returnBtn", "BoxPanel");
}

TEST_F(Results, TheWinsTilesShowWhatWasCreditedTheMultiplierAndEveryVideoIncluded) {
  Enter(2);
  state.awardgoldNum = 480;
  state.awardExp = 20;
  state.awardExpDouble = 2;
  const int gold = state.goldNum;
  const float experience = state._savePlayers.curEp;
  const WinPanel& panel = Win();
  // The multiplier applies to experience, 20 x 2 = 40, while the gold tile stays at 480.
  EXPECT_EQ(panel.ExpAward->text, "40");
  EXPECT_EQ(state._savePlayers.curEp, experience + 40);
  EXPECT_EQ(panel.goldAward->text, "480");
  for (int video = 1; video <= 2; ++video) {
    session.Tap("watchVideo");
    EXPECT_EQ(panel.goldAward->text, std::to_string(state.goldNum - gold)) << video;
  }
  // Each of the two videos pays twice awardNumber, so with an awardNumber of 100 the total would
  // be 480 + 400.
  EXPECT_EQ(state.goldNum, gold + 480 + 2 * 2 * panel.awardNumber);
}

TEST_F(Results, SniperWinsPayAChipEachAndLeadOnUntilTheLast) {
  // One short of the last sniper level: the first win leads on to level 61, and the second finds
  // nothing after it and hides the continue button.
  state.snipeLevelId = state.maxSnipeLevelNum - 1;
  Enter(60);
  Win();
  session.Tap("WinPanel/continueBtn");
  session.Wait(3);
  EXPECT_EQ(state.curSelectChapterI, 61);
  EXPECT_TRUE(IsGameState(GameState::GameRun));
  EXPECT_FALSE(Win().continueBtn->IsActive());
  EXPECT_EQ(state.snipePlayCount, 2);
  int chips = 0;
  // The chips are added up over all guns, so the check holds whichever gun a chip was for.
  for (const auto& chip : state.mGunsClips) chips += chip.curGunClip;
  EXPECT_EQ(chips, 2);
  Leave("returnBtn", "TaskPanel");
}

TEST_F(Results, RevivesCostDiamondsOrOneOfThreeVideosAndThenTheLevelIsLost) {
  Enter(2);
  Die();
  const int price = Object::FindInScene<RelivePanel>()->payDaimondNum;
  // One diamond short, so the first press brings the not-enough page and no revive. With exactly
  // the price the second press succeeds and leaves 0.
  state.diamondNum = price - 1;
  session.Tap("payDiamond");
  session.Wait(12);  // the countdown stands still behind the not-enough page
  session.Back();
  state.diamondNum = price;
  session.Tap("payDiamond");
  EXPECT_EQ(state.diamondNum, 0);

  // One round more than there are videos. The first three revive him, which the check at the top
  // of the next round confirms; the fourth leaves the level failed, and the lost panel comes
  // without another press.
  for (int video = 0; video < 4; ++video) {
    ASSERT_TRUE(IsGameState(GameState::GameRun));
    Die();
    session.Tap("watchVideo");
  }
  EXPECT_TRUE(IsGameState(GameState::Failed));
  session.Until("LostPanel", 10);
  session.Tap("gunsBtn");
  EXPECT_FALSE(IsOpen(EnumUIType::PanelLoading)) << "too early";
  session.Wait(2);
  Leave("gunsBtn", "GunStorePagePanel");
}

TEST_F(Results, AFailedVideosTipCoversNothingOnTheRelivePanel) {
  Enter(2);
  Die();
  session.AnswerVideosWith(sdk::AdPlayResultCode::上限);
  session.Tap("watchVideo");
  const auto* tip = Object::FindInScene<TipText>();
  ASSERT_TRUE(tip && IsVisible(tip->tip->object()));
  const Box2 tipBox = ScreenBox(*tip->object().FindDescendant("bubble"));
  const RelivePanel& panel = *Object::FindInScene<RelivePanel>();
  for (const Ref<Object>& shown : VisibleObjects()) {
    const Text* text = shown->Get<Text>();
    // What he has to read is any text that is not empty, and the countdown, which is named
    // separately so that it is checked whether or not it holds a text.
    const bool mustRead = (text && !text->text.empty()) || shown == panel.cuntDown->object();
    if (!mustRead || !shown->IsWithin(panel.object()) || shown->IsWithin(tip->object())) continue;
    EXPECT_TRUE(tipBox.Overlap(ScreenBox(*shown)).IsEmpty()) << shown->Path();
  }
}

TEST_F(Results, TheLostPanelIsFilledInBeforeItIsFirstDrawn) {
  Enter(2);
  GameManager::instance->gamestate = GameState::Failed;
  state.nomoreKillNum = 3;
  state.HeadKillNum = 2;
  const data::ReconmendGuns& offer = state.reconmendGun.at(state.disCountGunIndex);
  // A role at level 1 is offered the upgrade and one at level 12 is not, so the second pass also
  // shows that the button is set anew on each opening.
  for (const auto& [roleLevel, offersUpgrade] : {std::pair{1, true}, {12, false}}) {
    state._savePlayers.level = roleLevel;
    OpenUI(EnumUIType::LostPanel);  // and nothing has stepped since
    const LostPanel& lost = *Object::FindInScene<LostPanel>();
    EXPECT_EQ(lost.totalScore->text, std::to_string(2 * state.headKillScor + 3 * state.score));
    EXPECT_EQ(lost.gun->sprite, offer.gunImg);
    EXPECT_EQ(lost.price->text, std::to_string(offer.goldPrice + offer.daimendPrice));
    EXPECT_EQ(lost.upgradeBtn->IsActive(), offersUpgrade);
    CloseUI(EnumUIType::LostPanel);
    session.Step();
  }
}

TEST_F(Results, EachEndlessWaveIsPaidOnceAsShownAndTheFinalBreakPaysNothing) {
  Enter(52);
  // Kills whatever is alive before every step, so that each wave ends by itself and the loop below
  // has only the breaks between waves to deal with.
  session.BeforeEachStep([] {
    for (const auto& enemy : LevelManager::EnemyList(LevelManager::instance->LevelEnemys)) {
      if (enemy && !enemy->isWillDead) Kill(*enemy);
    }
  });
  const Ref<EndlessLevel> pause = GamePanel::instance->endlessLevel->Get<EndlessLevel>();
  const int gold = state.goldNum, diamonds = state.diamondNum;
  float experience = state._savePlayers.curEp;
  // Waves are shown from 1 while awards is indexed from 0, so wave 1 is checked against awards[0].
  // The break after the last award has no continue button and is handled after the loop.
  for (int wave = 1; wave <= std::ssize(pause->awards); ++wave) {
    session.Until("continueGame", 60);
    session.Wait(0.2f);
    ASSERT_EQ(pause->boci->text, std::to_string(wave));
    EXPECT_EQ(pause->getGold->text, std::to_string(pause->awards[wave - 1].gold));
    // The expected sum is built from the text on the panel, so the experience credited on
    // continuing must match what he was shown, and a wave paid twice would break it.
    experience += std::stof(pause->getExp->text);
    session.Tap("continueGame");
    EXPECT_EQ(state._savePlayers.curEp, experience);
  }
  session.Until("quitGame");
  EXPECT_FALSE(pause->continueGame->IsActive());
  EXPECT_FALSE(pause->getExp->object().IsActiveInScene()) << "it shows no award";
  Leave("quitGame", "ChoiceLevelPanel");
  EXPECT_EQ(state._savePlayers.curEp, experience);
  EXPECT_EQ(std::pair(state.goldNum, state.diamondNum), std::pair(gold, diamonds));
}

}  // namespace
}  // namespace hud
