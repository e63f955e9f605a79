#include "hud/results/endless_level.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player_manager.h"
#include "data/data_manager.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"

namespace hud {

using namespace battle;
using data::PlayerState;
using framework::TimeScale;

void EndlessLevel::OnEnable() {
  const LevelManager& level = *LevelManager::instance;
  const bool isFinalBreak =
      level.isAllEnemyDead() && !IsGameState(GameState::Win) && level.isLastEnemyCreatOver;
  if (isFinalBreak) {
    // Every wave before was paid when the player went on, so this break pays nothing and shows no award.
    shown = {};
    getExp->object().Parent()->SetActive(false);
    continueGame->SetActive(false);
    quitGame->SetLocalPosition({0, -93.6f, 0});
  } else {
    SetendlessPanel(GamePanel::instance->bociNum);
  }
  TimeScale::SetPause(true);
}

void EndlessLevel::OnStart() {
  framework::BindButtons(*this, {continueGame, quitGame});
  PlayerState().isShowNewEndlessLevelImg = false;
  PlayerState().SetSaveData();
}

void EndlessLevel::SetendlessPanel(int num) {
  shown = awards.at(std::min<size_t>(num, awards.size()) - 1);
  boci->text = std::to_string(num);
  getGold->text = std::to_string(shown.gold);
  getDiamond->text = std::to_string(shown.diamond);
  getExp->text = std::to_string(shown.exp);
}

void EndlessLevel::OnButtonClick(engine::Object& go) {
  if (continueGame == go) SetConTinueGame();
  if (quitGame == go) {
    framework::PlayUiSound(framework::UiSound::kBack);
    SetQuitGame();
  }
}

void EndlessLevel::SetConTinueGame() {
  TimeScale::SetPause(false);
  object().SetActive(false);
  PlayerManager::Instance->CreatWaveAwardBox();
  ++GamePanel::instance->bociNum;
  GamePanel::instance->SetBatch();
  SetAddAward();
}

void EndlessLevel::SetQuitGame() {
  OnClickExitSure();
  SetAddAward();
}

// Only the experience, the one amount the break shows. It is credited once: the award is spent here. The
// credit reaches the save with the player state's next save, at the latest when the in-battle screen closes.
void EndlessLevel::SetAddAward() {
  PlayerState()._savePlayers.curEp += static_cast<float>(shown.exp);
  shown = {};
}

}  // namespace hud
