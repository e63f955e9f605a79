// The real game in a level, with the player standing at its start so that nothing is set off.
#pragma once

#include <gtest/gtest.h>

#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/platform/input.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"
#include "hud/held_gun.h"
#include "playtest/battle.h"

namespace hud {

class InBattle : public testing::Test {
 protected:
  static constexpr int kPlainLevel = 2;

  // isNeedGuide is written before the level is entered, so the level starts with the requested
  // value. The hook captures the player only after EnterLevel, when this level's one exists, and
  // zeroes its speed before each step.
  void Enter(int level, bool isGuided = false) {
    data::PlayerState().isNeedGuide = isGuided;
    playtest::EnterLevel(session, level);
    session.BeforeEachStep([player = battle::Player::instance] {
      if (player) player->curMoveSpeed = 0;
    });
    battle::Player::instance->CreatGun();
    session.Wait(0.3f);
  }

  // A failed ASSERT leaves only this helper, so the calling test runs on.
  void WaitForIdleGun() {
    ASSERT_TRUE(session.WaitFor(
        [] { return HeldGun() && battle::GunController().curGunStateType == battle::GunState::Idle; }));
  }

  // Down and up are fed with no step between them; the wait then lets the game handle both.
  void Press(engine::Key key) {
    for (const bool down : {true, false}) engine::Input::FeedKey(key, down);
    session.Wait(0.2f);
  }

  static GamePanel& Screen() { return *GamePanel::instance; }
  static int Pauses() { return framework::TimeScale::pauseNum(); }

  playtest::Session session;
};

}  // namespace hud
