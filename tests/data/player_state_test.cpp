/*
 * Checks that progress survives a restart, that unusable saved values are mended at load, and that
 * clocks, countdowns, video rewards, item counts and XML records keep their rules. The save tests
 * start a game on a database in a scratch folder and then start another on the same file, so the
 * second knows only what was stored. The session tests drive a running game by steps and a shifted
 * clock. State is reached through PlayerState() and Store, the same way from test to test, so the
 * order of writes, steps and checks inside a test matters.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/game.h"
#include "data/config_data.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "data/read_xml.h"
#include "engine/assets/files.h"
#include "engine/core/store.h"
#include "engine/ui/queries.h"
#include "framework/time_scale.h"
#include "playtest/session.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

using namespace data;
using namespace engine;
using sdk::AdPlayResultCode;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// These stop at the boot scene: in the menus the daily sign-in would add gold.
struct SaveTest : testing::Test {
  // Set before a test body runs, and folder lives as long as the fixture, so each start within one
  // test opens the same file.
  SaveTest() { settings.world.save = folder.Path() / "save.db"; }

  ScratchFolder folder;
  app::GameSettings settings;
};

TEST_F(SaveTest, AFirstStartStoresTheDefaultsAndChangesSurviveARestart) {
  {
    // The scope ends this game before the next one opens the same save.
    app::Game game(settings);
    for (const auto& [key, value] : std::map<std::string, int>{{"PlayerLevel", 1},
                                                               {"SaveGunI0IsHave", 1},
                                                               {"SaveGunI18isUse", 0},
                                                               {"SaveSelectGunIs2", -1},
                                                               {"GoldNum", 0},
                                                               {"isNeedGuide", 1},
                                                               {"guireStep", 1},
                                                               {"getAawardCount", 3},
                                                               {"curGunClip2", 0},
                                                               {"BoxPanelWatchVideoDiaNum", 100},
                                                               {"isShowGunRecomd2", 1},
                                                               {"choiseTasksI9", -1}}) {
      // The fallback -99 equals none of the expected values, so a key that was never stored fails
      // here; a fallback of 0 or -1 would hide that for several keys.
      EXPECT_EQ(Store::GetInt(key, -99), value) << key;
    }
    EXPECT_EQ(Store::GetString("laetInEndlessTime"), "0");
    // Starting health comes from the role table, so the test reads that entry and holds no number
    // of its own.
    EXPECT_EQ(Store::GetFloat("CurHp"), ConfigData::Instance().roleConfigData[0][1].life);
    PlayerState().goldNum = 77;
    PlayerState()._savePlayers.haveGuns[7].isHave = true;
    PlayerState().SetUnclockLevelNum(5);
    // Comes after the changes, so that what it stores includes them.
    PlayerState().SetSaveData();
  }
  app::Game game(settings);
  EXPECT_EQ(PlayerState().goldNum, 77);
  EXPECT_TRUE(PlayerState()._savePlayers.haveGuns[7].isHave);
  EXPECT_EQ(PlayerState().curSelectChapterI, 5);
}

TEST_F(SaveTest, ValuesThatNameNothingAreMendedAndTheRestKept) {
  {
    // A bare World opens the save without starting a game, so the raw keys can be spoilt before
    // the loading code reads them.
    World world({.save = settings.world.save});
    for (const char* key :
         {"PlayerLevel", "SaveGunI3Level", "saveUnclockChapterI", "snipeLevelId", "SaveSelectGunIs",
          "SaveSelectGunIs2", "disCountGunIndex", "choiseTasksI0", "GoldNum"}) {
      // 9999 is out of range for a level, gun or task but an ordinary amount for GoldNum, which is
      // here to show that good values stay.
      Store::SetInt(key, 9999);
    }
    Store::SetInt("SaveGunI0Level", -4);
    Store::SetString("lastSinptime", "yesterday");
  }
  app::Game game(settings);
  const DataManager& state = PlayerState();
  // Too high a number ends in one of two ways: a level is cut to its top, 15 here and Highest()
  // for gun 3, while the second gun and the task go back to the -1 of a first start.
  EXPECT_EQ(state._savePlayers.level, 15);
  EXPECT_EQ(state._savePlayers.haveGuns[3].gunLevel, ConfigData::Instance().gunConfigData[3].Highest());
  EXPECT_EQ(state._savePlayers.haveGuns[0].gunLevel, 1);
  EXPECT_EQ(state.saveUnclockChapterI, 51);
  EXPECT_EQ(state.snipeLevelId, 6);
  EXPECT_EQ(state._savePlayers.selectGunIs, 0);
  EXPECT_EQ(state._savePlayers.selectGunIs2, -1);
  EXPECT_EQ(state.disCountGunIndex, 0);
  EXPECT_EQ(state.choiseTasks[0].index, -1);
  EXPECT_EQ(state.lastSinptime, "0");
  EXPECT_EQ(state.goldNum, 9999);
}

TEST(PlayerState, GatesAndCountdownsFollowTheClock) {
  playtest::Session game;
  DataManager& state = PlayerState();
  const Ref<Text> label = Object::Create("label").Add<Text>();
  const std::string stamp = state.lastHourTime = NowStamp();
  // 123 s is 2:03, which leaves 7:57 of ten minutes and 57:57 of an hour.
  Clock::Shift(123);
  EXPECT_FALSE(state.JudgeTimeIsMoreMinit(stamp, 10 * kTicksPerMinute, label, true));
  EXPECT_EQ(label->text, "07:57");
  state.ShowResidueTime(label);
  EXPECT_EQ(label->text, "57: 57");
  // The second argument is in hours: 0.5 is 1800 s, more than the 123 s that have passed, and 0.03
  // is 108 s, less than them.
  EXPECT_FALSE(state.JudgeTimeIsMoreOneHour(stamp, 0.5f));
  EXPECT_TRUE(state.JudgeTimeIsMoreOneHour(stamp, 0.03f));

  // Makes exactly 24 hours since the stamp. The day gate is strict, so it stays shut until one
  // more step has moved the clock on.
  Clock::Shift(24 * 3600 - 123);
  EXPECT_FALSE(state.JudgeTimeIsMoreOneDay(stamp));
  EXPECT_TRUE(state.JudgeTimeIsMoreMinit(stamp, 10 * kTicksPerMinute, label, true));
  EXPECT_EQ(label->text, "Time Out");
  state.ShowResidueTime(label);  // with the level choice closed
  // Once the hour is over, the call stores a new start time; no step lies between, so it equals
  // the present stamp.
  EXPECT_EQ(Store::GetString("LastHoruTime"), NowStamp());
  game.Step();
  EXPECT_TRUE(state.JudgeTimeIsMoreOneDay(stamp));
}

TEST(PlayerState, TheOnlineGiftCountsDownThroughPausesAndStopsAtNothing) {
  playtest::Session game;
  DataManager& state = PlayerState();
  framework::TimeScale::SetPause(true);
  for (const auto& [left, text] : {std::pair(60.2f, "1:00"), {59.99f, "0:59"}, {125.f, "2:05"}}) {
    // The step takes 1/60 s off, so the added frame leaves exactly the listed time to be shown.
    // Seconds are cut, not rounded: 59.99 reads 0:59.
    state.onLineTime = left + 1 / 60.f;
    state.isStartCut = true;
    game.Step();
    EXPECT_EQ(state.onLineTimeStr, text);
  }
  // Less than one frame is left, so the step would pass zero; the text must stop at 00:00 and the
  // countdown switch itself off.
  state.onLineTime = 0.01f;
  game.Step();
  EXPECT_EQ(state.onLineTimeStr, "00:00");
  EXPECT_FALSE(state.isStartCut);
  // The pause is set through a static call and does not end with a local object, so it is lifted
  // here.
  framework::TimeScale::SetPause(false);
}

TEST(PlayerState, OnlyAWatchedVideoPaysAndAClosedScreenHearsNothing) {
  using enum AdPlayResultCode;
  playtest::Session game;
  int paid = 0;
  auto& screen = Object::FindInScene("UI/Canvas")->AddChild("screen").Add<Component>();
  const auto watch = [&] { WatchVideo(screen, [&] { ++paid; }); };
  // Success comes first, so paid must stay at 1 through the other codes. 上限 comes last because its
  // message is looked for after the loop.
  for (const AdPlayResultCode code : {成功, CD, 其他广告播放中, 无数据, 跳过, 未知, 上限}) {
    game.AnswerVideosWith(code);
    watch();
    game.Wait(0.2f);
    EXPECT_EQ(PlayerState().adResoutType, code);
    EXPECT_EQ(paid, 1);
  }
  EXPECT_THAT(VisibleTexts(), Contains("Video has reached its limit. Come back tomorrow!"));
  game.AnswerVideosWith(成功);
  watch();
  // The screen goes after the request but before the answer, which takes a moment to arrive; even
  // a successful one must then not run the callback.
  screen.object().DestroyNow();
  game.Wait(0.2f);
  EXPECT_EQ(paid, 1);
}

using Tables = WorldTest;

TEST_F(Tables, ItemCountsRefuseDebtAndStopAtTheLargestInteger) {
  ItemManager& items = ItemManager::Instance();
  items.AddItem(ItemIdEnum::JinBi, 5);
  EXPECT_FALSE(items.UseItem(ItemIdEnum::JinBi, 6));
  EXPECT_EQ(Store::GetInt("Item2"), 5);
  // 5 + INT_MAX would overflow; the count must stop at INT_MAX instead of turning negative.
  items.AddItem(ItemIdEnum::JinBi, INT_MAX);
  EXPECT_EQ(items.GetItem(ItemIdEnum::JinBi), INT_MAX);
}

TEST_F(Tables, TheFirstRecordWinsAndFaultsNameTheirPlace) {
  const ScratchFolder assets;
  SetAssetFolder(assets.Path());
  // Both records have id 1 and level 2, and the first also has a second spelling of life. The 5
  // must win over the 6 and the 7.
  assets.Write("text/good.xml",
               R"(<t><a id="1" level="2" life="5" Life="6"/><b id="1" level="2" life="7"/></t>)");
  assets.Write("text/bad.xml", R"(<t><a/><a life="many"/></t>)");
  const auto table = ConfigData::GetRoleDicConfig(ReadXML<Hero_Data>::ReadElements("good"));
  EXPECT_EQ(table[1][2].life, 5);
  // The lookup error names Hero_Data.xml though the records came from good.xml, so that name
  // belongs to the record type; a read error names the file itself and counts records from one.
  EXPECT_THAT([&] { table[1][3]; },
              ThrowsMessage<Error>(HasSubstr("Hero_Data.xml has no record with id 1 and level 3")));
  EXPECT_THAT([] { ReadXML<Hero_Data>::ReadElements("bad"); },
              ThrowsMessage<Error>(HasSubstr("bad.xml, record 2: life")));
}

}  // namespace
