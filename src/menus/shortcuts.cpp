/*
 * Holds the moves between menus that several screens share, so that sound, panel history and
 * logging stay alike.
 */
#include "menus/shortcuts.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "rewards/tasks/task_manager.h"
#include "sdk/zarv_sdk.h"

namespace menus {

using namespace framework;

void LogPage(EnumUIType from, EnumUIType to, const char* mark) {
  sdk::ZarvSDK::SendPageLog(false, ToString(from), ToString(to), mark);
}

void OpenShortcut(EnumUIType panel) {
  PlayUiSound(UiSound::kButton);
  // Signing in leaves the level choice open beneath its page.
  if (panel != EnumUIType::SevenDaySignInPagePanel) CloseUI(EnumUIType::ChoiceLevelPanel);
  data::OpenAndRemember(panel);
}

void BackToTitle() {
  PlayUiSound(UiSound::kBack);
  data::CloseAndForget(data::LastPanel());
  OpenUI(EnumUIType::PanelMain);
}

// Restarts the wait without looking at the time left, so the caller must first check that it has
// run out, as `FirstPagePanel` does.
void CountOnlineReward() {
  constexpr float kSecondsBetweenGifts = 180;
  data::PlayerState().isStartCut = true;
  data::PlayerState().onLineTime = kSecondsBetweenGifts;
  rewards::CountTask(rewards::TaskAwrdType::GetOnlineAwardNum);
}

}  // namespace menus
