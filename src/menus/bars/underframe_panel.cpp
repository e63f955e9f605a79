/*
 * Serves the two buttons of the bar: one closes the gun view for the level choice, the other plays
 * a video whose callback gives diamonds. Enabling the bar asks PromotionManager for its data, and
 * OnUpdate watches a flag there to show gdBtn.
 */
#include "menus/bars/underframe_panel.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "sdk/promotion/promotion_manager.h"

namespace menus {

using namespace framework;
using data::PlayerState;
using sdk::PromotionManager;

void UnderframePanel::OnEnable() { PromotionManager::instance->LoadData(); }

void UnderframePanel::OnStart() { BindButtons(*this, {playBtn, videoBtn}); }

void UnderframePanel::OnUpdate() {
  // Reading the flag clears it, so each load is handled once.
  if (std::exchange(PromotionManager::instance->isLoadDate, false)) gdBtn->SetActive(true);
}

void UnderframePanel::OnButtonClick(engine::Object& go) {
  if (playBtn == go) SetStartGame();
  if (videoBtn == go) SetVideo();
}

void UnderframePanel::SetStartGame() {
  // Ends a guide stage before the panel with the button closes.
  data::DataManager::ClossGuide();
  PlayUiSound(UiSound::kPlay);
  // The bar can stand in either of two panels, and the one to close is told from the list of
  // remembered ones.
  const bool isUpgrading = std::ranges::count(PlayerState().uiPanels, EnumUIType::GunUpgradePanel) > 0;
  CloseUI(isUpgrading ? EnumUIType::GunUpgradePanel : EnumUIType::SelectGunPanel);
  data::OpenAndRemember(EnumUIType::ChoiceLevelPanel);
}

void UnderframePanel::SetVideo() {
  PlayUiSound(UiSound::kButton);
  data::WatchVideo(*this, SuccedCallBack);
}

void UnderframePanel::SuccedCallBack() {
  data::GiveAward(data::AwardType::WatchVideoGetDiamond,
                  PlayerState().ReturnGetShopNum(data::ItemIdEnum::ShopVideoZuanShi));
}

engine::Routine UnderframePanel::WaitForTimeClossTextPanel() {
  co_await engine::Seconds(2);
  CloseUI(EnumUIType::TextPanel);
}

}  // namespace menus
