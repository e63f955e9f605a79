// What the level choice sells: the hour's discounted gun, and the sniper page's two rifles.
#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/random.h"
#include "framework/sound_manager.h"
#include "menus/level_choice/choice_level_panel.h"
#include "rewards/shop/gold_lack_page_panel.h"

namespace menus {

using namespace engine;
using data::DataManager;
using data::PlayerState;

namespace {

// Looks a gun up by position, while SetDisCountInit matches on gunId, so both agree only as long
// as each gun sits at the position of its own id.
data::SaveGunProperty& Gun(int id) { return PlayerState()._savePlayers.haveGuns.at(id); }

int OfferCount() { return static_cast<int>(PlayerState().reconmendGun.size()); }

}  // namespace

// ---- The discounted gun

void ChoiceLevelPanel::ShowRecommend() {
  DataManager& state = PlayerState();
  // Nothing is drawn or stamped while changing offers is switched off, so the stored index and
  // time stay as they were.
  if (!state.isChangeReconMendeGun) return ShowNoDiscount();
  if (data::SettleStamp(state.lastHourTime)) state.SetLastHoruTime();
  if (!state.JudgeTimeIsMoreOneHour(state.lastHourTime, 1)) {
    // Within the hour the stored offer is only shown again. Its stamp is left alone, so reopening
    // the screen doesn't lengthen the hour.
    SetDisCountInit(state.disCountGunIndex);
    ChangeReconmend();
    return;
  }
  std::vector<int> others;
  for (int index = 0; index < OfferCount(); ++index) {
    if (!FindDiscountGun(index)) others.push_back(index);
  }
  // With offers 0 to 3, offer 1 showing and offer 2 owned, the draw is between 0 and 3. With none
  // left, the present offer starts another hour.
  OfferDiscount(others.empty() ? state.disCountGunIndex : Random::Pick(others));
}

// A draw that falls on an owned gun is made again on the next step.
void ChoiceLevelPanel::UpdateDiscount() {
  DataManager& state = PlayerState();
  state.ShowResidueTime(discountTimeStr);
  // Ownership is read from the player's gun list, so buying the offered gun by whatever route asks
  // for another draw.
  if (Gun(state.reconmendGun.at(state.disCountGunIndex).gunId).isHave) isRestDiscountGun = true;
  if (!state.isChangeReconMendeGun) return ShowNoDiscount();
  // The exchange clears the request before the draw, so one request draws once. The hour's
  // callback from OnCreate sets the same flag.
  if (std::exchange(isRestDiscountGun, false)) OfferDiscount(Random::Range(0, OfferCount()));
}

void ChoiceLevelPanel::ShowNoDiscount() const {
  discountTimeStr->object().SetActive(false);
  discountImg->SetActive(false);
  shadowImg->SetActive(true);
}

void ChoiceLevelPanel::OfferDiscount(int index) const {
  DataManager& state = PlayerState();
  // Index and stamp belong together: ShowRecommend restores the offer by this index for as long as
  // the stamp is within the hour.
  state.disCountGunIndex = index;
  SetDisCountInit(index);
  ChangeReconmend();
  state.lastHourTime = data::NowStamp();
  state.SetLastHoruTime();
  state.SetSaveData();
  state.SetLoadData();
}

void ChoiceLevelPanel::SetDisCountInit(int gunIndex) const {
  const data::ReconmendGuns& offer = PlayerState().reconmendGun.at(gunIndex);
  recommendPage->gunID = offer.gunId;
  recommendPage->gunName = offer.gunNane;
  recommendPage->gunSp = offer.gunImg;
  recommendPage->starNum = offer.starNum;
  // A gold price of zero marks an offer paid in diamonds: gold 0 and diamonds 50 give isGold false
  // and a price of 50.
  recommendPage->isGold = offer.goldPrice != 0;
  recommendPage->gunPrice = recommendPage->isGold ? offer.goldPrice : offer.daimendPrice;
  // Writes the mark on every gun, which also takes it off the gun offered before.
  for (auto& gun : PlayerState()._savePlayers.haveGuns) gun.isDiscount = gun.gunId == offer.gunId;
}

// Reads what SetDisCountInit put on the page, so it must run after it.
void ChoiceLevelPanel::ChangeReconmend() const {
  recommendGunImg->sprite = recommendPage->gunSp;
  recommendGunName->text = recommendPage->gunName;
}

bool ChoiceLevelPanel::FindDiscountGun(int index) {
  return PlayerState().reconmendGun.at(index).isHave || index == PlayerState().disCountGunIndex;
}

void ChoiceLevelPanel::SetRecommend() {
  PlayUiSound(framework::UiSound::kButton);
  recommendPage->object().SetActive(true);
}

// ---- The sniper page

void ChoiceLevelPanel::SetSnipePageInit() const {
  snipeLevelIDText->text = fmt::format("{}/{}", PlayerState().snipeLevelId, PlayerState().maxSnipeLevelNum);
}

// The rifles are offered in turn: the M12 until it is owned, then the AWM, and neither once both
// are.
void ChoiceLevelPanel::RecommendSnipeGun() const {
  snipeGunM12->SetActive(!Gun(kM12Id).isHave);
  snipeGunAWM->SetActive(Gun(kM12Id).isHave && !Gun(kAwmId).isHave);
}

void ChoiceLevelPanel::SetExitSnipePanel() const {
  PlayUiSound(framework::UiSound::kBack);
  SnipePanel->SetActive(false);
}

void ChoiceLevelPanel::OfferSnipeGun(int id) {
  // Kept for the yes button, which passes it to SetBuySnipeRecoumend.
  snipeGunI = id;
  const bool isAwm = id == 1;
  if (Gun(isAwm ? kAwmId : kM12Id).isHave) return;
  PlayUiSound(framework::UiSound::kButton);
  snipeBuyPanel->SetActive(true);
  snipeGunAWMObj->SetActive(isAwm);
  snipeGunM12Obj->SetActive(!isAwm);
}

void ChoiceLevelPanel::SetBuySnipeRecoumend(int id) const {
  const bool isAwm = id == 1;
  data::SaveGunProperty& gun = Gun(isAwm ? kAwmId : kM12Id);
  // The payment is tested last, so an id other than 1 or 2 never reaches it. If it fails, the gun
  // isn't granted and the buy panel stays open.
  if ((isAwm || id == 2) &&
      PayOrShowNotEnough(rewards::Currency::kDiamonds, gun.payDiamond, "ChoiceLevelPanel")) {
    gun.isHave = true;
    snipeBuyPanel->SetActive(false);
    data::GiveAward(data::AwardType::GetGun, 0, isAwm ? 1 : 3);
  }
  PlayUiSound(framework::UiSound::kButton);  // as the store's buy button
  PlayerState().SetSaveData();
}

}  // namespace menus
