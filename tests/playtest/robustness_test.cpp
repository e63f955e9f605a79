/*
 * Plays the game at random on prepared saves, on saves whose values have all been overwritten, and
 * on assets cut short, and expects it to play on or to name the damaged file. The fixture gives
 * each test a scratch folder of its own, and the save file in it links the steps: a world or
 * session writes it and goes out of scope before the next one opens it. The braces inside the
 * tests keep that order.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/data_manager.h"
#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/save_file.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "engine/ui/queries.h"
#include "framework/time_scale.h"
#include "playtest/battle.h"
#include "playtest/finding.h"
#include "playtest/monkey.h"
#include "support/scratch_folder.h"

namespace {

using namespace engine;
using playtest::Session;

struct Robustness : testing::Test {
  Robustness() { settings.world.save = folder.Path() / "save.db"; }

  // Level 24 gives 23 as passed, a player level of 1 + 24 / 4 = 7, 7200 gold and 240 diamonds.
  // Level 0 gives -1 as passed and is the one that asks for the guide.
  void SaveProgress(int level) {
    World world({.save = settings.world.save});
    Store::SetInt("saveUnclockChapterI", level);
    Store::SetInt("savePassChapterI", level - 1);
    Store::SetInt("PlayerLevel", 1 + level / 4);
    Store::SetInt("GoldNum", 300 * level);
    Store::SetInt("DiamondNum", 10 * level);
    Store::SetInt("isNeedGuide", level == 0);
  }

  ScratchFolder folder;
  app::GameSettings settings;
};

// A session fails by itself when a callback of the game does.
void MonkeyAbout(Session& session, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    playtest::RunMonkey(session, 20);
    ASSERT_TRUE(session.WaitFor([] { return !playtest::IsShowing("PanelLoading"); }));
    // With nothing to reach, a player would be stuck on this screen for good.
    ASSERT_TRUE(session.WaitFor([] { return !ReachableControls().empty(); })) << playtest::State();
    // Time may rightly be held or slowed on these two panels, so the scale has to be back at 1
    // only outside them.
    if (playtest::IsShowing("GamePanel") || playtest::IsShowing("PanelTutorial")) continue;
    ASSERT_EQ(Time::Scale(), 1) << playtest::State();
  }
}

struct MonkeyFromLevel : Robustness, testing::WithParamInterface<int> {};

TEST_P(MonkeyFromLevel, BreaksNothing) {
  SaveProgress(GetParam());
  Session session(settings);
  session.BeforeEachStep(
      [] { ASSERT_GE(std::min(data::PlayerState().goldNum, data::PlayerState().diamondNum), 0); });
  MonkeyAbout(session, 40);
}

INSTANTIATE_TEST_SUITE_P(Save, MonkeyFromLevel, testing::Values(0, 24, 51));

struct EveryKeyHolding : Robustness, testing::WithParamInterface<StoredValue> {};

TEST_P(EveryKeyHolding, StillStartsAndPlays) {
  SaveProgress(24);
  {
    Session session(settings);
    playtest::RunMonkey(session, 300);  // so that the screens have written their keys too
  }
  {
    SaveFile file(settings.world.save);
    StoredValues values = file.Load();
    // Indexing adds a key that the save lacks, so the loop below overwrites these three as well.
    for (const char* key : {"voiceCurSlider", "crossStarMoveSpeed", "lastAwardTime"}) values[key];
    std::set<std::string> keys;
    for (auto& [key, value] : values) {
      value = GetParam();
      keys.insert(key);
    }
    file.Write(values, keys);
  }
  {
    Session session(settings);
    session.BeforeEachStep(
        [] { ASSERT_GE(std::min(data::PlayerState().goldNum, data::PlayerState().diamondNum), 0); });
    MonkeyAbout(session, 20);
  }
  // The third session starts from what the monkey left of the overwritten save, and a kill proves
  // that a battle can still be fought on it.
  Session session(settings);
  playtest::EnterLevel(session, 2);
  EXPECT_GT(playtest::Fight(session, 20).kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Value, EveryKeyHolding,
                         testing::Values(INT_MAX, INT_MIN, -1, 3e38f, -3e38f,
                                         std::string("9223372036854775807"), std::string("rubbish")));

struct DamagedAsset : Robustness, testing::WithParamInterface<std::string> {};

TEST_P(DamagedAsset, IsRefusedByName) {
  namespace fs = std::filesystem;
  settings.world.assets = folder.Path() / "assets";
  fs::copy(AssetFolder(), settings.world.assets, fs::copy_options::recursive);
  const std::string bytes = ReadAsset(GetParam());
  // The file still exists and keeps its first 60 bytes, so it is the reading of its contents that
  // has to fail, not the finding of it.
  folder.Write("assets/" + GetParam(), bytes.substr(0, 60));

  // The whole run is inside, because one asset may be read at the start, another on entering the
  // level and another only in the fight.
  const auto play = [this] {
    Session session(settings);
    playtest::EnterLevel(session, 2);
    playtest::Fight(session, 5);
  };
  // For levels/02.yaml the message has to contain 02, the name without folder or extension.
  EXPECT_THAT(play, testing::ThrowsMessage<Error>(testing::HasSubstr(fs::path(GetParam()).stem().string())));
}

INSTANTIATE_TEST_SUITE_P(File, DamagedAsset,
                         testing::Values("text/ConfigData/Gun_Data.xml", "levels/02.yaml",
                                         "models/figures/nurse.glb", "districts/old_town/sky.png",
                                         "ui/kit/logo.svg", "sounds/shot_0_0.ogg", "text/PrefabName.txt"));

}  // namespace
