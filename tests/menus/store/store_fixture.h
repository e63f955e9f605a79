// The booted game with a player who is past the tutorial, for the tests of the store and its relatives.
#pragma once

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/ui_manager.h"
#include "playtest/session.h"

class StoreFixture : public testing::Test {
 protected:
  using Panel = framework::EnumUIType;

  StoreFixture() {
    state.isNeedGuide = false;
    framework::UIManager::mInstance().CloseUIAll();
    state.uiPanels.clear();
    session.Step();
  }

  template <typename T>
  T& Open(Panel panel) {
    data::OpenAndRemember(panel);
    session.Wait(0.1f);
    return *framework::UIManager::mInstance().GetUI<T>(panel);
  }

  // Closes the panel if it is open, and says whether it was.
  bool Dismiss(Panel panel) {
    const bool wasOpen = framework::IsOpen(panel);
    data::CloseAndForget(panel);
    session.Step();
    return wasOpen;
  }

  // Holds a piece that a screen would carry.
  engine::Object& Show(const engine::Template::Builder& build) {
    return engine::Template("Piece", build).Instantiate(&framework::UIManager::mInstance().mParent());
  }

  data::SaveGunProperty& Gun(int id) { return player.haveGuns[id]; }

  playtest::Session session;
  data::DataManager& state = data::PlayerState();
  data::SavePlayer& player = state._savePlayers;
};
