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
// What the sliders show while nothing is stored. They differ from the in-battle screen's and the sound
// service's own defaults, and are applied at the first pause.
constexpr float kDefaultAimSpeed = 0.3f, kDefaultVolume = 0.5f;

void PausePanel::OnStart() {
  instance = this;
  curSlider->SetValue(Store::GetFloat(GamePanel::kAimSpeedKey, kDefaultAimSpeed));
  voiceCurSlider->SetValue(Store::GetFloat(SoundManager::kVolumeKey, kDefaultVolume));
  BindButtons(*this, {reStart, homePage});
  PlayerState().OpenScreenAdvertisement(kPauseAdPosition, {});
}

void PausePanel::OnUpdate() {
  if (curSlider->Value() != tempSliderValue) {
    tempSliderValue = curSlider->Value();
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
  ContinueGame();
  GameManager::instance->gamestate = GameState::Failed;
  CloseUI(EnumUIType::GamePanel);
  ClearBattleLeftovers();
  LevelManager::instance->loadGameLevel(PlayerState().curSelectChapterI);
}

void PausePanel::GoHome() {
  data::DataManager& state = PlayerState();
  state.isNext = true;
  state.isShowNewAwardLevelImg = state.isShowNewEndlessLevelImg = state.isShowNewSnipeLevelImg = false;
  OnClickExitSure();
  state.SetSaveData();
}

}  // namespace hud
