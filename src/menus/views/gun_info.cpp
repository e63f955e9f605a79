/*
 * Redraws the card from the gun's saved record on each frame, so a purchase shows without a call
 * to refresh it.
 */
#include "menus/views/gun_info.h"

#include "data/data_manager.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "rewards/awards/prize.h"

namespace menus {

using data::PlayerState;
using framework::PlayUiSound, framework::UiSound;

void GunInfo::OnStart() {
  framework::BindButtons(*this, {gunUse, gunGoldBuy, gunDiamondBuy, gunGoldBuyClock});
}

void GunInfo::SetInit() {
  const data::SaveGunProperty& record = PlayerState()._savePlayers.haveGuns.at(gunId);
  // Once isUse is set, isHave no longer matters: the card shows equipped and no button.
  const bool isMissing = !record.isUse && !record.isHave;
  equipped->SetActive(record.isUse);
  gunUse->SetActive(record.isHave && !record.isUse);
  gunGoldBuy->SetActive(isMissing && isUnClockGoldBuy);
  gunDiamondBuy->SetActive(isMissing && isUnClockGoldBuy);
  gunGoldBuyClock->SetActive(isMissing && !isUnClockGoldBuy);
}

void GunInfo::OnButtonClick(engine::Object& go) {
  if (gunGoldBuyClock == go) return;
  PlayUiSound(gunUse == go ? UiSound::kButton : UiSound::kBuy);
  if (gunDiamondBuy == go) return SetDiamondBuy();
  // A diamond purchase has returned above and leaves the guide as it is.
  PlayerState().ClossGuide();
  if (gunGoldBuy == go) SetGoldBuy();
}

void GunInfo::SetGoldBuy() { Buy(PlayerState().goldNum, goldPrice); }

void GunInfo::SetDiamondBuy() { Buy(PlayerState().diamondNum, diamondPrice); }

// purse is the player's own balance, by reference. A price equal to it is accepted and leaves 0; a
// higher one changes nothing.
void GunInfo::Buy(int& purse, int price) {
  if (purse < price) return;
  purse -= price;
  rewards::Prize::Gun(gunId, gunId).Give();
}

}  // namespace menus
