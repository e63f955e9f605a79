/*
 * Runs the pause panel: two sliders that take effect and are stored as they move, and two buttons
 * that leave the current run. Each frame compares the sliders with the last values seen, so
 * nothing is written while they rest. Restarting loads the same level directly, while going home
 * takes the shared exit with its loading panel.
 */
#include "hud/results/pause_panel.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "engine/core/store.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "hud/game_panel.h"

namespace hud {

using namespace battle;
using namespace engine;
using namespace framework;
using data::PlayerState;

constexpr int kPauseAdPosition = 36;

void PausePanel::OnStart() {
  instance = this;
  // The sliders start at the values in force, so that opening the panel changes nothing until one moves.
  curSlider->SetValue(Store::GetFloat(GamePanel::kAimSpeedKey, GamePanel::kDefaultAimSpeed));
  voiceCurSlider->SetValue(SoundManager::self->soundvoice);
  // Read back from the sliders, not from the sources, so that a value the slider itself adjusts
  // does not count as a move.
  tempSliderValue = curSlider->Value();
  voiceSliderValue = voiceCurSlider->Value();
  BindButtons(*this, {reStart, homePage});
  PlayerState().OpenScreenAdvertisement(kPauseAdPosition, {});
}

void PausePanel::OnUpdate() {
  if (curSlider->Value() != tempSliderValue) {
    tempSliderValue = curSlider->Value();
    // The slider holds a factor: 0.5 with a mouseMoveSpeed of 4 gives 2. Only the factor is
    // stored, so the base speed can change without spoiling the setting.
    GamePanel::instance->crossStarMoveSpeed = tempSliderValue * GameManager::instance->mouseMoveSpeed;
    Store::SetFloat(GamePanel::kAimSpeedKey, tempSliderValue);
  }
  if (voiceCurSlider->Value() != voiceSliderValue) {
    voiceSliderValue = SoundManager::self->soundvoice = voiceCurSlider->Value();
    SoundManager::self->SetAllSoundVoice();
    Store::SetFloat(SoundManager::kVolumeKey, voiceSliderValue);
  }
}

void PausePanel::OnButtonClick(Object& go) {
  PlayUiSound(UiSound::kButton);
  if (reStart == go) ReStartGame();
  if (homePage == go) GoHome();
}

void PausePanel::ContinueGame() { GamePanel::instance->SetGameNotPause(); }

void PausePanel::ReStartGame() {
  // The pause is lifted through the in-battle screen while that screen is still open; it is closed
  // two steps later.
  ContinueGame();
  GameManager::instance->gamestate = GameState::Failed;
  CloseUI(EnumUIType::GamePanel);
  ClearBattleLeftovers();
  LevelManager::instance->loadGameLevel(PlayerState().curSelectChapterI);
}

void PausePanel::GoHome() {
  data::DataManager& state = PlayerState();
  state.isNext = true;
  // These are the badges that WinPanel::SetADPos raises. They are dropped before the save below,
  // so the saved state has them cleared.
  state.isShowNewAwardLevelImg = state.isShowNewEndlessLevelImg = state.isShowNewSnipeLevelImg = false;
  OnClickExitSure();
  state.SetSaveData();
}

}  // namespace hud
