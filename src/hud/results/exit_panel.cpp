/*
 * Takes the player from a battle back to a menu. A confirmed exit marks the battle as over, opens
 * the loading panel and starts a coroutine, which clears the scene, waits for the load and closes
 * the in-battle screen. The derived panel then chooses the menu in OpenNextPanel. The two free
 * functions serve the panels that leave a battle by other routes as well.
 */
#include "hud/results/exit_panel.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "framework/panels/panel_loading.h"
#include "framework/panels/ui_manager.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "sdk/zarv_sdk.h"

namespace hud {

using namespace battle;
using namespace framework;

void ExitPanel::OnClickExitSure() {
  LevelManager::instance->isGameOver = true;
  // Each exit through here ends as Failed, the one from the win panel included.
  GameManager::instance->gamestate = GameState::Failed;
  OpenUI(EnumUIType::PanelLoading);
  SoundManager::self->SetPlayBgAC(SoundManager::self->ef_UI);
  Start(StartGoBackCapter());
}

engine::Routine ExitPanel::StartGoBackCapter() {
  ClearBattleLeftovers();
  co_await PanelLoading::OpenAndLoad("Clear");
  TimeScale::Reset();  // the battle ran on behind the loading panel, and may have paused again
  CloseUI(EnumUIType::GamePanel);
  // Result panels also close themselves in this call, so it comes last.
  OpenNextPanel();
}

void ExitPanel::StartOverAtLevelChoice(const std::string& fromPage) {
  auto& history = data::PlayerState().uiPanels;
  history.clear();
  OpenUI(EnumUIType::ChoiceLevelPanel);
  history.insert(history.end(), {EnumUIType::PanelMain, EnumUIType::ChoiceLevelPanel});
  LogNextPage(fromPage, "ChoiceLevelPanel");
}

void ClearBattleLeftovers() {
  TimeScale::Reset();
  ResourcePool::Instance().SetHideAll();
  GameManager::instance->UIPool->SetHideAll();
}

void LogNextPage(const std::string& from, const std::string& to) {
  sdk::ZarvSDK::SendPageLog(false, from, to, "next");
}

}  // namespace hud
