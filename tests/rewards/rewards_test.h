// The fixture of the reward screens' tests: the real game at its title, with an empty purse.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/store.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "playtest/session.h"
#include "support/scratch_folder.h"

namespace rewards {

using data::PlayerState;
using engine::Clock, engine::Store;
using framework::EnumUIType, framework::IsOpen;

class RewardsTest : public testing::Test {
 protected:
  static constexpr double kOverADay = 24 * 3600 + 1;

  void SetUp() override {
    Restart();
    PlayerState().goldNum = 0;
    PlayerState().isNeedGuide = false;
    PlayerState().SetSaveData();
  }

  // With the same save, and the clock where it was. Pages over the title are closed.
  void Restart() {
    const Clock::Ticks now = game ? Clock::Now() : Clock::Date(2030, 1, 1, 12);
    game.reset();
    game.emplace(app::GameSettings{.world = {.save = folder.Path() / "save.db", .startDate = now}});
    while (IsOpen(EnumUIType::SevenDaySignInPagePanel)) Back();
  }

  // The back key, which a page over the title takes for itself: it never asks to leave the game.
  void Back() {
    game->Back();
    EXPECT_FALSE(engine::Object::FindInScene("quitBtn")) << "the title asked to leave";
  }

  template <typename Panel = engine::Component>
  Panel& Open(EnumUIType type) {
    data::OpenAndRemember(type);
    game->Wait(0.1f);
    return *framework::UIManager::mInstance().GetUI<Panel>(type);
  }

  void TakeAward() {
    game->Until("AwardPagePanel");
    game->Wait(0.1f);
    game->Tap("doneBtn");
  }

  static bool Shows(const std::string& text) { return std::ranges::count(engine::VisibleTexts(), text) > 0; }

  ScratchFolder folder;
  std::optional<playtest::Session> game;
};

}  // namespace rewards
