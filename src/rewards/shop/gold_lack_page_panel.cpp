/*
 * Charges a price to the gold or the diamond purse, and on a shortfall opens a page that names the
 * lacking currency. The choice reaches the page through the shared isGoldLack flag, so the flag is
 * written before the page opens and read when the page is enabled.
 */
#include "rewards/shop/gold_lack_page_panel.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "rewards/publisher_log.h"

namespace rewards {

using data::PlayerState;
using framework::EnumUIType;

void GoldLackPagePanel::OnEnable() {
  goldImg->SetActive(PlayerState().isGoldLack);
  diamondImg->SetActive(!PlayerState().isGoldLack);
  BackKeyPanel::OnEnable();
}

void GoldLackPagePanel::OnStart() { framework::BindButtons(*this, {backBtn}); }

void GoldLackPagePanel::OnButtonClick(engine::Object& go) {
  if (backBtn == go) SetBack();
}

void GoldLackPagePanel::SetBack() {
  framework::PlayUiSound(framework::UiSound::kBack);
  framework::TimeScale::SetPause(false);
  data::CloseAndForget(EnumUIType::GoldLackPagePanel);
}

void ShowNotEnough(Currency lacking, const std::string& fromPage) {
  PlayerState().isGoldLack = lacking == Currency::kGold;
  data::OpenAndRemember(EnumUIType::GoldLackPagePanel);
  LogPageChange(fromPage);
}

bool PayOrShowNotEnough(Currency currency, int price, const std::string& fromPage) {
  int& purse = currency == Currency::kGold ? PlayerState().goldNum : PlayerState().diamondNum;
  if (purse < price) {
    ShowNotEnough(currency, fromPage);
    return false;
  }
  // The purse is a reference into the player state, so this changes the balance itself. A price
  // equal to the balance passes and leaves 0.
  purse -= price;
  return true;
}

}  // namespace rewards
