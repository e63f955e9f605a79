/*
 * Publishes the battle-wide component, keeps it across scenes and completes the program's start:
 * the pools are made ready before the loading panel gives way to the main one, with the menu music
 * last.
 */
#include "battle/flow/game_manager.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/ui_manager.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"
#include "sdk/zarv_sdk.h"

namespace battle {

using namespace framework;

void GameManager::OnCreate() {
  instance = this;
  object().KeepAcrossScenes();
}

// The menus' scene has loaded: this finishes the program's start.
void GameManager::OnStart() {
  data::PlayerState().tipPool = UIPool;
  ResourcePool::Instance().init();
  CloseUI(EnumUIType::PanelLoading);
  data::OpenAndRemember(EnumUIType::PanelMain);
  sdk::ZarvSDK::SendPageLog(false, "PanelLoading", "PanelMain", "next");
  SoundManager::self->SetPlayBgAC(SoundManager::self->ef_UI);
}

}  // namespace battle
