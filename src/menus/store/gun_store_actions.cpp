// What the gun store's buttons do.
#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/log.h"
#include "framework/sound_manager.h"
#include "menus/store/gun_store_page_panel.h"
#include "rewards/awards/prize.h"
#include "rewards/publisher_log.h"
#include "rewards/shop/gold_lack_page_panel.h"
#include "rewards/shop/video_gifts.h"
#include "rewards/tasks/task_manager.h"

namespace menus {

using data::PlayerState;
using framework::PlayUiSound, framework::UiSound;

namespace {

constexpr const char* kPageName = "GunStorePagePanel";

// Takes the one price that the store shows: diamonds come before gold.
bool Pay(int diamonds, int gold, bool isHalved) {
  using rewards::Currency;
  const int price = std::max(diamonds >= 1 ? diamonds : gold, 0);
  return rewards::PayOrShowNotEnough(diamonds >= 1 ? Currency::kDiamonds : Currency::kGold,
                                     isHalved ? price / 2 : price, kPageName);
}

}  // namespace

void GunStorePagePanel::OnButtonClick(engine::Object& go) {
  if (videoBtn == go) SetWatchVideoGetAward();
  if (backBtn == go) SetBack();
  if (BuyBtn == go) SetBuy();
  if (UpgradeBtn == go) SetUpgrade();
  if (UseBtn == go && !curGunItem->IsInSlot()) SetUse();
  if (bgBack == go) SetUpgradeMessInit();
  if (gun1 == go) PutIntoSlot(PlayerState()._savePlayers.selectGunIs);
  if (gun2 == go) PutIntoSlot(PlayerState()._savePlayers.selectGunIs2);
  if (DuiHaunBtn == go) HasAllChips() ? SetUseClipsGetGun() : gunClickTipText->SetActive(true);
}

void GunStorePagePanel::SetBuy() {
  auto& state = PlayerState();
  const GunItem& item = *curGunItem;
  const bool hasPrice = item.payDiamond >= 1 || item.payGold >= 1;
  if (hasPrice && Pay(item.payDiamond, item.payGold, item.isDisCount)) {
    Grant();
    engine::Log::Quietly(engine::LogKind::kInfo,
                         fmt::format("(int)DataManager.Instance.myItem{}", static_cast<int>(state.myItem)));
  }
  if (state.isNeedGuide) state.ClossGuide();
  PlayUiSound(UiSound::kButton);
  state.SetSaveData();
  state.SetLoadData();
}

void GunStorePagePanel::SetUseClipsGetGun() { Grant(); }

void GunStorePagePanel::Grant() {
  rewards::GrantGun(curGunId);
  curGunItem->isHave = true;
  ShowBuySucced(curGunItem->gunImg);
  rewards::LogSpending(curGunItem->itemType);
}

void GunStorePagePanel::ShowBuySucced(const engine::Sprite& picture) {
  PlayerState().gunSkin = picture;
  data::GiveAward(data::AwardType::buyGun);
  rewards::LogPageChange(kPageName);
}

void GunStorePagePanel::SetUpgrade() {
  const GunItem& item = *curGunItem;
  if (item.upgradePayGold < 0 && item.upgradePayDiamond < 0) return;
  // At the top level there is nothing to buy: the press takes nothing, counts for no task and sounds no
  // upgrade.
  if (item.IsAtTopLevel()) return;
  if (!Pay(item.upgradePayDiamond, item.upgradePayGold, false)) return;
  PlayUiSound(UiSound::kUpgrade);
  rewards::CountTask(rewards::TaskAwrdType::UpgradeGunNum);

  auto& state = PlayerState();
  rewards::LogSpending(item.itemType, ++state._savePlayers.haveGuns.at(curGunId).gunLevel);
  SetInit(curGunId);
  SetUpgradeMess(static_cast<int>(std::ranges::find(guns, curGunItem) - guns.begin()));
  state.SetSaveData();
  state.SetLoadData();
}

// The tutorial's Use hint tells a new player to take the gun in hand for the next fight, so there it goes
// straight into the first slot, which the fight starts with, instead of asking him for a slot. Any other Use,
// also one while later hints are still to come, lets him choose.
void GunStorePagePanel::SetUse() {
  const bool isTutorial = PlayerState().isNeedGuide;
  if (curGunItem->IsLocked()) {
    tip->SetLocalPosition(kTipPlace);
    tip->SetActive(true);
  } else if (IsAtUseHint()) {
    PlayUiSound(UiSound::kButton);
    PutIntoSlot(PlayerState()._savePlayers.selectGunIs);
    SetInit(curGunId);
  } else {
    PlayUiSound(UiSound::kButton);
    gunLan->SetActive(true);
    SetGunLanInit();
  }
  if (!isTutorial) return;
  PlayerState().ClossGuide();
  PlayerState().SetSaveData();
}

void GunStorePagePanel::PutIntoSlot(int& slot) {
  slot = curGunId;
  PlayerState().SetSaveData();
  gunLan->SetActive(false);
}

void GunStorePagePanel::SetWatchVideoGetAward() {
  data::WatchVideo(*this, rewards::VideoAwardPage::SuccedCallBack);
}

// What stands over the store goes first, the upgrade's celebration even before it is over, so that one
// press never closes two pages.
void GunStorePagePanel::SetBack() {
  PlayUiSound(UiSound::kBack);
  if (upgradePage->IsActive()) {
    StopRoutines();
    efffect->SetActive(false);
    isNextClick = true;
    return SetUpgradeMessInit();
  }
  if (gunLan->IsActive()) return gunLan->SetActive(false);
  TakeBackHint();
  PlayerState().ClossGuide();
  data::GoBack();
  rewards::LogPageChange(kPageName);
}

}  // namespace menus
