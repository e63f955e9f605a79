/*
 * Runs the shop's three tabs, sells experience bags for diamonds and hands out the free daily
 * gift. The panel recomputes in each update whether the gift is ready and keeps the answer in the
 * player state, where the gift's own shop item reads it. Bags are paid for first; what they give
 * is shown through the award pop-up.
 */
#include "rewards/shop/gold_and_diamond_shop_panel.h"

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "rewards/awards/prize.h"
#include "rewards/publisher_log.h"
#include "rewards/shop/gold_lack_page_panel.h"

namespace rewards {

using namespace engine;
using data::DataManager, data::ItemIdEnum, data::PlayerState;
using framework::PlayUiSound, framework::UiSound;

constexpr const char* kPageName = "GoldAndDiamond";

void GoldAndDiamondShopPanel::OnEnable() {
  framework::CloseUI(framework::EnumUIType::GunStorePagePanel);
  // False while the shop is open; OnDisable sets it to true again.
  PlayerState().isShopClick = false;
  SetShowInit();
  BackKeyPanel::OnEnable();
}

void GoldAndDiamondShopPanel::OnDisable() {
  if (DataManager::Instance) PlayerState().isShopClick = true;
  BackKeyPanel::OnDisable();
}

void GoldAndDiamondShopPanel::OnStart() {
  framework::BindButtons(*this, {backBtn, goldBtn, diamondBtn, freegiftBtn, expBagBtn, expBagDoubleBtn});
}

void GoldAndDiamondShopPanel::OnUpdate() {
  DataManager& state = PlayerState();
  if (data::SettleStamp(state.lastGetFreeGiftTime)) state.SetLastGetFreeGiftTime();
  const bool isReady =
      state.JudgeTimeIsMoreMinit(state.lastGetFreeGiftTime, Clock::kTicksPerDay, freeText, false);
  // True means that the gift is taken and the day is not over yet, which makes ShopItem refuse it.
  state.getDaliyFreeDiamond = !isReady;
  freeBtnRedPoint->SetActive(isReady);
  freeGiftFace->sprite = isReady ? freeReadyImg : freeSpentImg;  // taken, it counts down to the next
  // Written only when the gift is ready; until then the label is left to the countdown.
  if (isReady) freeText->text = "Free";
}

void GoldAndDiamondShopPanel::OnButtonClick(Object& go) {
  if (backBtn == go) SetBack();
  if (goldBtn == go) SetGold();
  if (diamondBtn == go) SetDiamond();
  if (freegiftBtn == go) SetFreeGift();
  if (expBagBtn == go) GetExpBag();
  if (expBagDoubleBtn == go) GetDoubleExpBag();
}

void GoldAndDiamondShopPanel::SetShowInit() {
  ShowTab(*goldBtn);
  if (PlayerState().isBuyExpDoubleBag) expBagDoubleObj->SetActive(false);
}

void GoldAndDiamondShopPanel::PressTab(Object& chosen) {
  // The sound is kept out of ShowTab, so that opening the shop on its first tab is silent.
  PlayUiSound(UiSound::kButton);
  ShowTab(chosen);
}

void GoldAndDiamondShopPanel::ShowTab(Object& chosen) {
  for (const auto& [tab, page] :
       {std::pair(goldBtn, goldPage), {diamondBtn, diamondPage}, {freegiftBtn, freePage}}) {
    // Picture 0 is for the chosen tab and picture 1 for the other two.
    tab->Get<Image>()->sprite = trueBtnImg[tab == chosen ? 0 : 1];
    page->SetActive(tab == chosen);
  }
}

bool GoldAndDiamondShopPanel::Pay(int diamonds) {
  return PayOrShowNotEnough(Currency::kDiamonds, diamonds, kPageName);
}

void GoldAndDiamondShopPanel::ShowMoneyLack() { ShowNotEnough(Currency::kDiamonds, kPageName); }

void GoldAndDiamondShopPanel::GetExpBag() {
  // Without enough diamonds, nothing below runs: no bag is given and no spending is reported.
  if (!Pay(payExpDiamnd)) return;
  // Goes through the queue if the pop-up is busy, and the experience is credited when the pop-up
  // opens for it.
  Prize::Experience(kExpInBag).Give();
  PlayerState().isShowExpup = false;
  LogSpending(ItemIdEnum::Exp);
}

void GoldAndDiamondShopPanel::GetDoubleExpBag() {
  if (!Pay(payDoubleExpDiamnd)) return;
  // The effect lies in these fields, since Credit adds nothing for DoubleExp. They are set before
  // GiveAward so that the save made by the opening pop-up comes after them.
  PlayerState().awardExpDouble = 2;
  PlayerState().isBuyExpDoubleBag = true;
  // Takes the bag off the page at once; on later visits SetShowInit hides it by the flag set
  // above.
  expBagDoubleObj->SetActive(false);
  data::GiveAward(data::AwardType::DoubleExp);
  LogSpending(ItemIdEnum::DoubleExpBag);
}

void GoldAndDiamondShopPanel::SetBack() {
  PlayUiSound(UiSound::kBack);
  data::GoBack();
  // Time may stand still if the shop was opened over a paused game.
  if (Time::Scale() == 0) framework::TimeScale::SetPause(false);
  LogPageChange(kPageName);
}

void ShopItem::OnStart() { framework::BindButtons(*this, {btnBuy}); }

void ShopItem::OnButtonClick(Object& go) const {
  if (btnBuy == go) OnClickBuy();
}

void ShopItem::OnClickBuy() const {
  PlayUiSound(UiSound::kBuy);
  DataManager& state = PlayerState();
  // Only this one item does anything here, and only while the gift has not been taken. The sound
  // has played by then in either case.
  if (itemId != ItemIdEnum::FreeDismond3 || state.getDaliyFreeDiamond) return;
  state.lastGetFreeGiftTime = data::NowStamp();
  // Set at once, without waiting for the panel's next update, so that a second press in between
  // gives nothing.
  state.getDaliyFreeDiamond = true;
  // Pays gold, whatever the item's name says; the last argument picks the picture in the award
  // pop-up.
  data::GiveAward(data::AwardType::BuyGold, kFreeGold, kSomeGold);
}

}  // namespace rewards
