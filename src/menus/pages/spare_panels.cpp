/*
 * Drives two menus that bind their buttons at the start and then compare the pressed object with
 * each of them. The first passes most presses on to the shared shortcut functions and shows the
 * wait for the online gift every frame. The second goes back through the panel history.
 */
#include "menus/pages/spare_panels.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "menus/shortcuts.h"

namespace menus {

using namespace framework;
using data::PlayerState;

void FirstPagePanel::OnEnable() {
  constexpr int kVideoPosition = -5;
  BackKeyPanel::OnEnable();
  // Set at each enabling, because other panels, such as the gun store, write their own value here.
  PlayerState().ADPos = kVideoPosition;
}

void FirstPagePanel::OnStart() {
  BindButtons(*this, {backBtn, sevensDayBtn, turntableBtn, taskBtn, gunsBtn, onLineReward, playBtn});
}

void FirstPagePanel::OnUpdate() { onLineTimeText->text = PlayerState().onLineTimeStr; }

void FirstPagePanel::OnButtonClick(engine::Object& go) {
  if (backBtn == go) SetBack();
  if (sevensDayBtn == go) SetSevenDaySign();
  if (turntableBtn == go) SetTurntable();
  if (taskBtn == go) SetTask();
  if (gunsBtn == go) ChoiceGun();
  // A press during the wait is ignored: at 12 nothing happens, at 0 the gift is counted and the
  // wait restarts at 180.
  if (onLineReward == go && PlayerState().onLineTime <= 0) OnlineRewardEvent();
  if (playBtn == go) SetPlay();
}

void FirstPagePanel::SetBack() { BackToTitle(); }
void FirstPagePanel::SetSevenDaySign() { OpenShortcut(EnumUIType::SevenDaySignInPagePanel); }
void FirstPagePanel::SetTurntable() { OpenShortcut(EnumUIType::TurntablePanel); }
void FirstPagePanel::SetTask() { OpenShortcut(EnumUIType::TaskPanel); }
void FirstPagePanel::ChoiceGun() { OpenShortcut(EnumUIType::GunStorePagePanel); }
void FirstPagePanel::OnlineRewardEvent() { CountOnlineReward(); }

// Does not use OpenShortcut, which would close the level choice instead of this panel.
void FirstPagePanel::SetPlay() {
  PlayUiSound(UiSound::kPlay);
  CloseUI(EnumUIType::FirstPagePanel);
  data::OpenAndRemember(EnumUIType::ChoiceLevelPanel);
}

void LevelModelPanel::OnStart() { BindButtons(*this, {backBtn, mkvBtn, specialBtn}); }

void LevelModelPanel::OnButtonClick(engine::Object& go) {
  if (backBtn == go) SetBack();
  if (mkvBtn == go) SetMKV();
  if (specialBtn == go) SetSpecial();
}

void LevelModelPanel::SetBack() {
  PlayUiSound(UiSound::kBack);
  data::GoBack();
}

}  // namespace menus
