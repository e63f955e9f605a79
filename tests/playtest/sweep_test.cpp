// The back key and the battle's interruptions, tried as a player tries them. In the menus each page is
// reached through the menus, and one press of the back key must do exactly one thing that shows: close
// the page in front, or, on the title alone, ask whether to leave. In battle every order of the back key,
// pause, death, revive, the hostage's death, the win, a kill's slow motion and the result panels' buttons
// must leave the player able to go on or to leave, with no pause or slow motion left behind. Two quick
// presses do what two slow ones do, and no daily gift pays twice in a day however the clock is set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/game_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "enemies/enemy.h"
#include "engine/core/clock.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"
#include "menus/level_choice/choice_level_panel.h"
#include "playtest/finding.h"
#include "playtest/script.h"
#include "playtest/state.h"
#include "rewards/shop/gold_and_diamond_shop_panel.h"
#include "sdk/zarv_sdk.h"
#include "support/scratch_folder.h"

namespace {

using namespace engine;
using framework::EnumUIType;
using playtest::IsShowing;
using playtest::Session;

// A step is a line of a playtest script, or one of the battle's events below, which no player's press
// can bring about on cue.
void Kill(auto& victim) {
  battle::AttackParam ap{.damage = 1e9f, .isSpecialDead = true};
  victim.ReceiveAttack(ap);
}

void KillAll() {
  for (const auto& enemy : battle::LevelManager::EnemyList(battle::LevelManager::instance->LevelEnemys)) {
    if (enemy && !enemy->isWillDead) Kill(*enemy);
  }
}

const std::map<std::string, std::function<void(Session&)>, std::less<>> kEvents = {
    {"die",
     [](Session& session) {
       ASSERT_TRUE(session.WaitFor([] {
         Kill(*battle::Player::instance);
         return battle::Player::instance->isDead;
       }));
       // An endless level has no revive.
       ASSERT_TRUE(session.WaitFor([] { return IsShowing("RelivePanel") || IsShowing("LostPanel"); }));
     }},
    {"hostage dies",
     [](Session& session) {
       const battle::Player& player = *battle::Player::instance;
       battle::GameManager::instance->hostageObj.Instantiate(player.object().ToWorld({0, 0, 3}));
       session.Step();
       Kill(*battle::Hostage::Instance);
       session.Until("RelivePanel");
     }},
    {"slow motion",
     [](Session& session) {
       // The last kill of a level, or any kill in a sniper level, slows time down for a moment.
       ASSERT_TRUE(session.WaitFor(
           [] {
             KillAll();
             return Time::Scale() > 0 && Time::Scale() < 1;
           },
           120));
     }},
    {"clear the wave",
     [](Session& session) {
       ASSERT_TRUE(session.WaitFor(
           [] {
             KillAll();
             return IsShowing("endlessLevel");
           },
           60));
     }},
};

void RunSteps(Session& session, const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    if (const auto event = kEvents.find(step); event != kEvents.end()) {
      event->second(session);
      continue;
    }
    std::istringstream line(step);
    std::ostringstream output;
    playtest::RunScript(session, line, output);
  }
}

// Past the first-day gift and its page, to the level choice by the title's start button.
const std::vector<std::string> kToLevelChoice = {"tap doneBtn", "back", "tap startBtn",
                                                 "until ChoiceLevelPanel"};

std::vector<std::string> Then(std::vector<std::string> steps, const std::vector<std::string>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

struct MenuCase {
  const char* page;
  std::vector<std::string> reach;
  const char* gone;   // no longer shows after one press; empty when the press opens something
  const char* front;  // reachable after it
  int progress = 7;   // levels unlocked
  float experience = 0;
  bool isNewPlayer = false;  // led by the tutorial
};

struct BattleCase {
  const char* order;
  std::vector<std::string> steps;  // from the level choice
  int level = 2;
  bool isRunning = false;  // the battle runs on after the steps, unpaused
};

bool IsInBattle() { return hud::GamePanel::instance != nullptr; }

// Whatever is up, the player can go on or leave, and nothing stays paused.
void GoOnOrLeave(Session& session) {
  ASSERT_TRUE(session.WaitFor([] { return !IsShowing("PanelLoading"); }));
  if (IsShowing("pausePanel")) session.Tap("continueBtn");
  if (IsShowing("endlessLevel")) session.Tap(IsShowing("continueGame") ? "continueGame" : "quitGame");
  if (IsShowing("RelivePanel")) session.Tap("RelivePanel/back");
  if (IsShowing("LostPanel") || IsShowing("WinPanel")) {
    ASSERT_TRUE(session.WaitFor(
        [] {
          const Ref<Object> button = playtest::FindVisible("returnBtn");
          return button && IsReachable(*button);
        },
        3));
    session.Wait(2.1f);  // the buttons' guard
    session.Tap("returnBtn");
    ASSERT_TRUE(session.WaitFor([] { return !IsInBattle(); }, 5)) << playtest::State();
  }
  EXPECT_EQ(framework::TimeScale::pauseNum(), 0) << playtest::State();
  EXPECT_EQ(Time::Scale(), 1);
  if (!IsInBattle()) return;
  EXPECT_FALSE(battle::Player::instance->isDead);
  session.Back();
  EXPECT_TRUE(IsShowing("pausePanel")) << "the battle goes on and can be paused";
  session.Tap("continueBtn");
  EXPECT_EQ(Time::Scale(), 1);
}

class Sweep : public testing::Test {
 protected:
  // A new save each time, with progress enough for every entry of the level choice, and no tutorial unless
  // it is a new player's.
  app::GameSettings NewSave(int progress = 7, float experience = 0, bool isNewPlayer = false) {
    app::GameSettings settings;
    settings.world.save = folder.Path() / ("save" + std::to_string(++saves) + ".db");
    if (isNewPlayer) return settings;
    World world({.save = settings.world.save});
    Store::SetInt("saveUnclockChapterI", progress);
    Store::SetInt("savePassChapterI", progress - 1);
    Store::SetInt("PlayerLevel", 4);
    Store::SetFloat("CurEp", experience);
    Store::SetInt("GoldNum", 3000);
    Store::SetInt("DiamondNum", 5);
    Store::SetInt("isNeedGuide", 0);
    return settings;
  }

  ScratchFolder folder;
  int saves = 0;
};

TEST_F(Sweep, OneBackPressDoesOneVisibleThingAndNoBattleTrapsThePlayer) {
  const MenuCase menuCases[] = {
      {"the first day's gift", {}, "AwardPagePanel", "SevenDaySignInPagePanel/backBtn"},
      {"the sign-in page", {"tap doneBtn"}, "SevenDaySignInPagePanel", "startBtn"},
      {"the title", {"tap doneBtn", "back"}, "", "stayBtn"},
      {"the leaving question", {"tap doneBtn", "back", "back"}, "stayBtn", "startBtn"},
      {"the level choice", kToLevelChoice, "ChoiceLevelPanel", "startBtn"},
      {"a new player's first hint", Then(kToLevelChoice, {"until PanelTutorial/playgameBtn"}),
       "PanelTutorial", "startBtn", 0, 0, true},
      {"the gun store", Then(kToLevelChoice, {"tap gunsBtn"}), "GunStorePagePanel", "playgameBtn"},
      {"the sign-in, again", Then(kToLevelChoice, {"tap sevensDayBtn"}), "SevenDaySignInPagePanel",
       "playgameBtn"},
      {"the spin board", Then(kToLevelChoice, {"tap turntableBtn"}), "TurntablePanel", "playgameBtn"},
      {"the daily tasks", Then(kToLevelChoice, {"tap taskBtn"}), "TaskPanel", "playgameBtn"},
      {"the shop", Then(kToLevelChoice, {"tap goldBtn"}), "GoldAndDiamondShopPanel", "playgameBtn"},
      {"the not-enough page", Then(kToLevelChoice, {"tap goldBtn", "tap diamondBtn", "tap expBagBtn"}),
       "GoldLackPagePanel", "expBagBtn"},
      {"the discount", Then(kToLevelChoice, {"tap recommendBtn"}), "recommendPage", "playgameBtn"},
      {"the sniper page", Then(kToLevelChoice, {"tap snipeBtns[0]"}), "SnipePanel", "playgameBtn"},
      {"the rifle's offer", Then(kToLevelChoice, {"tap snipeBtns[0]", "tap snipeGunM12"}), "snipeBuyPanel",
       "snipePlayBtn"},
      {"the shop's free gift", Then(kToLevelChoice, {"tap goldBtn", "tap freegiftBtn", "tap btnBuy"}),
       "AwardPagePanel", "freegiftBtn"},
      {"the wheel", Then(kToLevelChoice, {"tap turntableBtn", "tap wheelBtn"}), "TurntablePanel",
       "playgameBtn"},
      {"the spin board in mid-spin", Then(kToLevelChoice, {"tap turntableBtn", "tap freeGetBtn"}), "",
       "AwardPagePanel/doneBtn"},
      {"the wheel in mid-spin", Then(kToLevelChoice, {"tap turntableBtn", "tap wheelBtn", "tap playBtn"}), "",
       "AwardPagePanel/doneBtn"},
      {"the gold rush's prompt", Then(kToLevelChoice, {"tap awardBtns[0]", "tap playgameBtn"}), "awardTip",
       "playgameBtn"},
      {"an upgrade's celebration", Then(kToLevelChoice, {"tap gunsBtn", "tap UpgradeBtn"}), "upgradePage",
       "UpgradeBtn"},
      {"the rate page", kToLevelChoice, "praisepage", "playgameBtn", 5},
      {"the level-up page", Then(kToLevelChoice, {"until UpdratePanel"}), "UpdratePanel", "playgameBtn", 7,
       300},
      {"the chests after a win",
       Then(kToLevelChoice, {"level 2", "fight", "wait 2.1", "tap returnBtn", "until BoxPanel", "wait 3"}),
       "BoxPanel", "TaskPanel/backBtn"},
  };
  for (const MenuCase& c : menuCases) {
    SCOPED_TRACE(c.page);
    Session session(NewSave(c.progress, c.experience, c.isNewPlayer));
    ASSERT_NO_THROW(RunSteps(session, c.reach)) << playtest::State();
    ASSERT_TRUE(*c.gone == '\0' || IsShowing(c.gone)) << playtest::State();
    session.Back();
    session.Wait(1);
    EXPECT_TRUE(*c.gone == '\0' || !IsShowing(c.gone)) << playtest::State();
    const Ref<Object> front = playtest::FindVisible(c.front);
    EXPECT_TRUE(front && IsReachable(*front)) << c.front << " " << playtest::State();
    EXPECT_FALSE(Device::QuitRequested());
    EXPECT_EQ(IsShowing("stayBtn"), std::string_view(c.front) == "stayBtn");
  }

  const BattleCase battleCases[] = {
      {"pause, back", {"back", "back"}, 2, true},
      {"pause, continue", {"tap PauseBtn", "tap continueBtn"}},
      {"pause, restart", {"back", "tap reStart", "wait 3"}},
      {"pause, home", {"back", "tap homePage"}},
      {"death, back, give up", {"die", "back", "tap RelivePanel/back", "back"}},
      {"death, back, revive", {"die", "back", "tap watchVideo", "back", "back"}, 2, true},
      {"death, too few diamonds, back", {"die", "tap payDiamond", "back", "back"}},
      {"death, the revive runs out", {"die", "wait 11", "back"}},
      {"hostage death, back, give up", {"hostage dies", "back", "tap RelivePanel/back", "back"}},
      {"hostage death, revive, pause button",
       {"hostage dies", "tap watchVideo", "tap PauseBtn", "tap continueBtn"}},
      {"hostage death, back, give up at once",
       {"hostage dies", "back", "tap RelivePanel/back", "tap returnBtn"}},
      {"win, back", {"fight", "back", "back"}},
      {"win, back at once, return", {"fight", "back", "wait 1", "tap returnBtn", "back"}},
      {"revive, then death again", {"die", "tap watchVideo", "die", "back", "tap RelivePanel/back"}},
      {"an endless break, back", {"clear the wave", "back", "back"}, 52},
      {"an endless break, next wave, pause", {"clear the wave", "tap continueGame", "back"}, 52},
      {"an endless break, quit", {"clear the wave", "tap quitGame"}, 52},
      {"death in an endless level, back", {"die", "back"}, 52},
      {"a gold rush's countdown, back", {"fight", "back"}, 51},
      {"a sniper level's win, back", {"fight", "back"}, 60},
      {"a boss's entrance, back", {"back", "wait 8", "back"}, 5},
      {"a lent gun's notice, back", {"back"}, 7, true},
      {"the last kill's slow motion, back, home", {"slow motion", "back", "tap homePage"}},
      {"the last kill's slow motion, back, restart",
       {"slow motion", "back", "tap reStart", "wait 3"},
       2,
       true},
      {"the last kill's slow motion, back, back", {"slow motion", "back", "back", "wait 3"}},
      {"a sniper kill's slow motion, back, home", {"slow motion", "back", "tap homePage"}, 60},
      {"a sniper kill's slow motion, back, restart", {"slow motion", "back", "tap reStart", "wait 3"}, 60},
  };
  for (const BattleCase& c : battleCases) {
    SCOPED_TRACE(c.order);
    Session session(NewSave());
    ASSERT_NO_THROW(RunSteps(session, Then(kToLevelChoice, {"level " + std::to_string(c.level)})));
    ASSERT_NO_THROW(RunSteps(session, c.steps)) << playtest::State();
    EXPECT_TRUE(!c.isRunning || (Time::Scale() == 1 && !IsShowing("pausePanel"))) << playtest::State();
    ASSERT_NO_THROW(GoOnOrLeave(session)) << playtest::State();
  }
}

// Takes every award pop-up that shows, one after another, and the level-up page that they may bring.
void TakeAwards(Session& session) {
  session.Wait(0.2f);
  while (framework::IsOpen(EnumUIType::AwardPagePanel) || framework::IsOpen(EnumUIType::UpdratePanel)) {
    session.Back();
    session.Wait(0.2f);
  }
}

// Opens a screen over the title, as its shortcut would, and leaves it again afterwards.
template <typename Claim>
bool OnScreen(Session& session, EnumUIType screen, Claim claim) {
  data::OpenAndRemember(screen);
  session.Wait(0.3f);
  const bool isPaid = claim();
  TakeAwards(session);
  data::CloseAndForget(screen);
  session.Wait(0.2f);
  return isPaid;
}

// Presses a button on a tab of the shop: whether gold came of it.
bool ShopPaysGold(Session& session, const char* tab, const char* button) {
  const int gold = data::PlayerState().goldNum;
  return OnScreen(session, EnumUIType::GoldAndDiamondShopPanel, [&] {
    session.Tap(tab);
    session.Tap(button);
    TakeAwards(session);
    return data::PlayerState().goldNum > gold;
  });
}

struct DailyThing {
  const char* name;
  std::function<bool(Session&)> claim;             // all that the day allows; whether anything was paid
  std::function<void(data::Ticks)> setStamp = {};  // where the game keeps its day, if in the player state
};

std::vector<DailyThing> DailyThings() {
  return {
      {"sign-in",
       [](Session& session) {
         const int day = data::PlayerState().SignDate;
         return OnScreen(session, EnumUIType::SevenDaySignInPagePanel,
                         [&] { return data::PlayerState().SignDate != day; });
       },
       [](data::Ticks at) { data::PlayerState().lastSignTime = std::to_string(at); }},
      {"online gifts",
       [](Session& session) {
         return OnScreen(session, EnumUIType::ChoiceLevelPanel, [&] {
           bool isPaid = false;
           for (; data::PlayerState().OnlineAwardCount != 0; isPaid = true) {
             data::PlayerState().onLineTime = 0;
             menus::ChoiceLevelPanel::instance->OnlineRewardEvent();
             TakeAwards(session);
           }
           return isPaid;
         });
       },
       [](data::Ticks at) { data::PlayerState().lastOnlineTime = std::to_string(at); }},
      {"tasks",
       [](Session& session) {
         // A new day's draw stamps the tasks later; a stamp left ahead by the clock only moves back to now.
         const data::Ticks drawn = data::StampTicks(data::PlayerState().lastTaskTime);
         return OnScreen(session, EnumUIType::TaskPanel,
                         [&] { return data::StampTicks(data::PlayerState().lastTaskTime) > drawn; });
       },
       [](data::Ticks at) { data::PlayerState().lastTaskTime = std::to_string(at); }},
      {"videos",
       [](Session& session) {
         bool isPaid = false;
         for (bool isWatched = true; isWatched; isPaid |= isWatched) {
           sdk::ZarvSDK::ShowAdAndVideo(-3, [&](bool, sdk::PushType, sdk::AdPlayResultCode code, int) {
             isWatched = code == sdk::AdPlayResultCode::成功;
           });
           session.Step();
         }
         return isPaid;
       }},
      {"the spin board's free turns",
       [](Session& session) {
         return OnScreen(session, EnumUIType::TurntablePanel, [&] {
           bool isPaid = false;
           for (; data::PlayerState().snipFreeDaliyCount > 0; isPaid = true) {
             session.Tap("freeGetBtn");
             EXPECT_TRUE(session.WaitFor([] { return framework::IsOpen(EnumUIType::AwardPagePanel); }, 15));
             TakeAwards(session);
             session.Wait(0.5f);
           }
           return isPaid;
         });
       },
       [](data::Ticks at) { data::PlayerState().lastSinptime = std::to_string(at); }},
      {"the shop's free gift",
       [](Session& session) { return ShopPaysGold(session, "freegiftBtn", "btnBuy"); },
       [](data::Ticks at) { data::PlayerState().lastGetFreeGiftTime = std::to_string(at); }},
  };
}

// Each daily thing pays once a day by the clock, however it is set: a clock put back pays nothing that
// was paid already, and the next day pays again.
TEST_F(Sweep, TheClockSetBackOrForwardPaysNothingTwiceInADay) {
  // Days after the first claim, and whether the claim then pays. A day on is a second more than a day.
  const std::pair<int, bool> schedule[] = {{0, false}, {-1, false}, {-2, false}, {1, true},
                                           {1, false}, {0, false},  {-1, false}, {2, true}};
  for (const DailyThing& thing : DailyThings()) {
    SCOPED_TRACE(thing.name);
    app::GameSettings settings = NewSave();
    settings.videosADay = 2;
    Session session(settings);
    TakeAwards(session);
    while (framework::IsOpen(EnumUIType::SevenDaySignInPagePanel)) session.Back();
    ASSERT_NO_FATAL_FAILURE(thing.claim(session));
    int day = 0;
    for (const auto& [then, isPaid] : schedule) {
      Clock::Shift((then - day) * (24 * 3600.0 + 1));
      day = then;
      EXPECT_EQ(thing.claim(session), isPaid) << "day " << then;
    }
  }
}

// A daily thing whose day was stamped a year ahead (a clock that ran ahead, since set right) pays nothing
// more that day, and pays again once a day has passed on the game's clock rather than in a year.
TEST_F(Sweep, ADayStampedInTheFutureEndsADayLater) {
  for (const DailyThing& thing : DailyThings()) {
    if (!thing.setStamp) continue;
    SCOPED_TRACE(thing.name);
    Session session(NewSave());
    TakeAwards(session);
    while (framework::IsOpen(EnumUIType::SevenDaySignInPagePanel)) session.Back();
    ASSERT_NO_FATAL_FAILURE(thing.claim(session));
    thing.setStamp(Clock::Now() + 365 * Clock::kTicksPerDay);
    EXPECT_FALSE(thing.claim(session)) << "the same day";
    Clock::Shift(24 * 3600.0 + 1);
    EXPECT_TRUE(thing.claim(session)) << "a day later";
  }
}

// What a day allows more than once, one use at a time: whether the use paid.
struct DailyAllowance {
  const char* name;
  int aDay;
  std::function<bool(Session&)> useOne;
};

// An allowance counted from its last use keeps its day when the clock is put back for that use: back at
// the day itself nothing more is paid, and the next day renews it.
TEST_F(Sweep, TheDaysLastUseWithTheClockPutBackRenewsNothing) {
  const DailyAllowance allowances[] = {
      {"the spin board's free turns", 3,
       [](Session& session) {
         return OnScreen(session, EnumUIType::TurntablePanel, [&] {
           const int free = data::PlayerState().snipFreeDaliyCount;
           if (free == 0) return false;
           session.Tap("freeGetBtn");
           EXPECT_TRUE(session.WaitFor([] { return framework::IsOpen(EnumUIType::AwardPagePanel); }, 15));
           TakeAwards(session);
           session.Wait(0.5f);
           return data::PlayerState().snipFreeDaliyCount < free;
         });
       }},
      {"online gifts", 3,
       [](Session& session) {
         return OnScreen(session, EnumUIType::ChoiceLevelPanel, [&] {
           if (data::PlayerState().OnlineAwardCount == 0) return false;
           data::PlayerState().onLineTime = 0;
           menus::ChoiceLevelPanel::instance->OnlineRewardEvent();
           TakeAwards(session);
           return true;
         });
       }},
      {"the shop's gold by video", 5,
       [](Session& session) { return ShopPaysGold(session, "goldBtn", "goldVideoBtn"); }},
  };
  constexpr double kDay = 24 * 3600.0 + 1;
  for (const DailyAllowance& allowance : allowances) {
    SCOPED_TRACE(allowance.name);
    Session session(NewSave());
    TakeAwards(session);
    while (framework::IsOpen(EnumUIType::SevenDaySignInPagePanel)) session.Back();
    for (int use = 1; use < allowance.aDay; ++use) ASSERT_TRUE(allowance.useOne(session)) << "use " << use;
    Clock::Shift(-kDay);
    EXPECT_TRUE(allowance.useOne(session)) << "the day's last, a day back";
    Clock::Shift(kDay);
    EXPECT_FALSE(allowance.useOne(session)) << "back at the day";
    Clock::Shift(kDay);
    EXPECT_TRUE(allowance.useOne(session)) << "the next day";
  }
}

// The seconds that a countdown's text shows ("1:02:03", "04:05", "4: 05"), or none for a text that is
// no time, such as "Free" or an empty one.
std::optional<long> ShownSeconds(const std::string& text) {
  std::optional<long> seconds;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(':', at), text.size());
    const std::string field = text.substr(at, end - at);
    const auto first = field.find_first_not_of(' ');
    if (first == std::string::npos || field.find_first_not_of("0123456789", first) != std::string::npos) {
      return std::nullopt;
    }
    seconds = seconds.value_or(0) * 60 + std::stol(field.substr(first));
    at = end + 1;
  }
  return text.find(':') == std::string::npos ? std::nullopt : seconds;
}

struct Countdown {
  const char* name;
  EnumUIType screen;
  long seconds;                               // its full length
  std::function<void(data::Ticks)> setStamp;  // where the game keeps its stamp
  std::function<std::string()> shown;         // its text on the screen
  bool isRenewed = false;                     // over, it starts its next turn at once
};

// A countdown whose stamp lies a year ahead (a clock that ran ahead, since set right) shows no more than its
// own length, and is over once that length has passed on the game's clock.
TEST_F(Sweep, ACountdownFromAStampInTheFutureLastsAtMostItsLength) {
  const auto shopFree = [] {
    return framework::UIManager::mInstance()
        .GetUIObject(EnumUIType::GoldAndDiamondShopPanel)
        ->GetInChildren<rewards::GoldAndDiamondShopPanel>()
        ->freeText->text;
  };
  const Countdown countdowns[] = {
      {"the gold rush's cool-down", EnumUIType::ChoiceLevelPanel, 4 * 60,
       [](data::Ticks at) { data::PlayerState().laetInEndlessTime = std::to_string(at); },
       [] { return menus::ChoiceLevelPanel::instance->timeCutText->text; }},
      {"the shop's free gift", EnumUIType::GoldAndDiamondShopPanel, 24 * 3600,
       [](data::Ticks at) { data::PlayerState().lastGetFreeGiftTime = std::to_string(at); }, shopFree},
      {"the discounted gun's hour", EnumUIType::ChoiceLevelPanel, 3600,
       [](data::Ticks at) { data::PlayerState().lastHourTime = std::to_string(at); },
       [] { return menus::ChoiceLevelPanel::instance->discountTimeStr->text; }, true},
  };
  for (const Countdown& countdown : countdowns) {
    SCOPED_TRACE(countdown.name);
    Session session(NewSave());
    TakeAwards(session);
    while (framework::IsOpen(EnumUIType::SevenDaySignInPagePanel)) session.Back();
    // A year and a bit, so that a countdown shown within the hour does not come out right by chance.
    countdown.setStamp(Clock::Now() + 365 * Clock::kTicksPerDay + 1000 * Clock::kTicksPerSecond);
    OnScreen(session, countdown.screen, [&] {
      const std::string shown = countdown.shown();
      const std::optional<long> seconds = ShownSeconds(shown);
      EXPECT_TRUE(seconds && *seconds <= countdown.seconds) << shown;
      Clock::Shift(static_cast<double>(countdown.seconds) + 1);
      session.Wait(0.3f);
      const std::optional<long> after = ShownSeconds(countdown.shown());
      if (countdown.isRenewed) {
        EXPECT_TRUE(after && *after > countdown.seconds - 60) << countdown.shown();
      } else {
        EXPECT_FALSE(after) << countdown.shown();
      }
      return true;
    });
  }
}

// What the player sees of the menus: the panels open, the way back, and the pages that live in panels.
std::string MenusShown() {
  std::string shown;
  for (const EnumUIType type : framework::UIManager::mInstance().OpenPanels()) shown += ToString(type) + " ";
  shown += "| back to:";
  for (const EnumUIType type : data::PlayerState().uiPanels) shown += " " + ToString(type);
  for (const char* page : {"recommendPage", "snipeBuyPanel", "upgradePage", "awardTip", "stayBtn"}) {
    if (IsShowing(page)) shown += std::string(" +") + page;
  }
  return shown;
}

// Two presses of the back key in quick succession do what two presses a second apart do, on the pages
// that move as they open or close: a page on its way out does not take the second.
TEST_F(Sweep, TwoQuickBackPressesDoWhatTwoSlowOnesDo) {
  const struct {
    const char* page;
    std::vector<std::string> reach;
  } cases[] = {
      {"the first day's gift", {}},
      {"the sign-in page", {"tap doneBtn"}},
      {"the discount as it opens", Then(kToLevelChoice, {"tap recommendBtn"})},
      {"the discount", Then(kToLevelChoice, {"tap recommendBtn", "wait 1"})},
      {"the rifle's offer", Then(kToLevelChoice, {"tap snipeBtns[0]", "tap snipeGunM12"})},
      {"an upgrade's celebration", Then(kToLevelChoice, {"tap gunsBtn", "tap UpgradeBtn"})},
      {"the spin board in mid-spin", Then(kToLevelChoice, {"tap turntableBtn", "tap freeGetBtn"})},
      {"the gold rush's prompt", Then(kToLevelChoice, {"tap awardBtns[0]", "tap playgameBtn"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    std::string shown[2];
    for (const float pause : {1.f, 0.05f}) {
      Session session(NewSave());
      ASSERT_NO_THROW(RunSteps(session, c.reach)) << playtest::State();
      session.Back();
      session.Wait(pause);
      session.Back();
      session.Wait(1.5f);
      shown[pause < 1] = MenusShown();
    }
    EXPECT_EQ(shown[1], shown[0]) << "quick presses, then slow ones";
  }
}

}  // namespace
