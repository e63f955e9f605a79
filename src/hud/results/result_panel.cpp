/*
 * Holds the common life of the win and lost panels. Enabling one enters it in the history, plays
 * its sound and shuts the buttons for two seconds; disabling it takes the entry out again. Derived
 * panels call these base steps from their own overrides, and use ShowScore to fill the card and
 * GiveWayTo to hand over to a menu.
 */
#include "hud/results/result_panel.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "sdk/promotion/promotion_manager.h"
#include "sdk/zarv_sdk.h"

namespace hud {

using namespace engine;
using namespace framework;
using data::PlayerState;

constexpr float kGuardSeconds = 2;

void ResultPanel::OnEnable() {
  const bool isWin = type == EnumUIType::WinPanel;
  PlayerState().uiPanels.push_back(type);
  PlayUiSound(isWin ? UiSound::kWin : UiSound::kLost);
  sdk::ZarvSDK::SendGameOverLog(isWin, 1, 1000, 2999, 20, 100);  // only the outcome is the battle's own
  Start(WaitForClick());
}

Routine ResultPanel::WaitForClick() {
  // Reset at each showing, because the flag is still true from the last time if the panel is
  // reused.
  isclick = false;
  // Real time: the guard must open even if the battle beneath stands still.
  co_await RealSeconds(kGuardSeconds);
  isclick = true;
}

void ResultPanel::OnStart() { sdk::PromotionManager::instance->LoadData(); }

void ResultPanel::OnUpdate() {
  // The loaded flag is consumed here, so the button is switched on once per load.
  if (std::exchange(sdk::PromotionManager::instance->isLoadDate, false)) gdBtn->SetActive(true);
}

void ResultPanel::OnDisable() {
  if (!data::DataManager::Instance) return;  // the program is ending
  auto& history = PlayerState().uiPanels;
  if (const auto entry = std::ranges::find(history, type); entry != history.end()) history.erase(entry);
}

void ResultPanel::ShowScore(int killsShown) {
  const data::DataManager& state = PlayerState();
  // 3 head kills at 20 and 5 others at 10 give 110. killsShown affects only the label, so the win
  // panel can show all kills there without counting head kills twice.
  score = state.HeadKillNum * state.headKillScor + state.nomoreKillNum * state.score;
  nomoreKillnum->text = std::to_string(killsShown);
  headKillnum->text = std::to_string(state.HeadKillNum);
  totalScore->text = std::to_string(score);
}

void ResultPanel::GiveWayTo(EnumUIType next, bool isInHistory) const {
  CloseUI(type);
  OpenUI(next);
  if (!isInHistory) PlayerState().uiPanels.push_back(next);
  LogNextPage(ToString(type), ToString(next));
}

int AdPosition(int first, int levelIndex) {
  constexpr int kOwnPositions = 10;
  // From 1, level 4 gives 5 and level 9 gives 10; level 10, later ones and negative ones share 11.
  return first + (levelIndex >= 0 && levelIndex < kOwnPositions ? levelIndex : kOwnPositions);
}

}  // namespace hud
