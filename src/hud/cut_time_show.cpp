/*
 * Shows the remaining seconds and then wins or loses the level. The count starts when the
 * component is enabled, with the cutTime it has at that moment, so that must be set earlier. When
 * time is up, the routine waits until the battle is running, so it does not end a level during a
 * relive offer.
 */
#include "hud/cut_time_show.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "framework/panels/ui_manager.h"

namespace hud {

using namespace battle;
using namespace engine;
using framework::EnumUIType;

namespace {

// Not won, lost or being left, and not waiting for the answer to the relive offer.
bool IsBattleRunning() {
  return IsGameState(GameState::GameRun) && !LevelManager::instance->isGameOver && Player::instance &&
         !Player::instance->isDead && !framework::IsOpen(EnumUIType::RelivePanel);
}

}  // namespace

Routine CutTimeShow::CountDown(int seconds) {
  // Zero is shown for a second as well, so a count from 3 waits four times.
  for (; seconds >= 0; --seconds) {
    ShowBulletNum(seconds);
    co_await Seconds(1);
  }
  while (!IsBattleRunning()) co_await NextStep();
  EndLevel();
}

void CutTimeShow::EndLevel() const {
  GameManager::instance->gamestate = isWin ? GameState::Win : GameState::Failed;
  BattleScreen::current->isCanStop = false;
  framework::OpenUI(isWin ? EnumUIType::WinPanel : EnumUIType::LostPanel);
  Player::instance->SetRoleStopMove(enemies::RoleMoveState::Stop);
}

}  // namespace hud
