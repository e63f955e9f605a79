// The real game at its title, for tests of the menus.
#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "menus/level_choice/choice_level_panel.h"
#include "playtest/session.h"

namespace menus {

class MenusTest : public testing::Test {
 protected:
  using Panel = framework::EnumUIType;

  static data::DataManager& State() { return data::PlayerState(); }
  static ChoiceLevelPanel& Screen() { return *ChoiceLevelPanel::instance; }
  static bool Shows(const std::string& text) { return std::ranges::count(engine::VisibleTexts(), text) > 0; }

  // Opens the level choice afresh, for a player who has come that far and needs no tutorial. The video
  // gift page, which comes by chance, is kept away unless it is allowed.
  void OpenLevelChoice(int unlocked, bool isVideoPageAllowed = false) {
    framework::UIManager::mInstance().CloseUIAll();
    session.Step();
    State().uiPanels = {Panel::PanelMain};
    State().isNeedGuide = false;
    State().saveUnclockChapterI = unlocked;
    data::DataManager::SetUnclockLevelNum(unlocked);
    data::OpenAndRemember(Panel::ChoiceLevelPanel);
    session.Wait(0.2f);
    if (!isVideoPageAllowed) Screen().StopRoutines();
  }

  playtest::Session session;
};

}  // namespace menus
