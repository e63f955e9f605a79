#include "menus/store/gun_store_page_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/widgets/star_row.h"

namespace menus {

using namespace engine;
using data::PlayerState;
using framework::EnumUIType;

namespace {

constexpr int kVideoPosition = -6;
constexpr int kGuideBuyStep = 4, kGuideUseStep = 5, kGuideGun = 7;
constexpr int kSkillDescriptions[] = {2, 1, 0, 3, 4};  // by `GunSkillType`

// Shows the icon of the price that counts, and returns that price: diamonds come before gold.
int ShowCurrency(Object& diamondIcon, int diamonds, Object& goldIcon, int gold) {
  diamondIcon.SetActive(diamonds >= 1);
  goldIcon.SetActive(diamonds < 1 && gold >= 1);
  return diamonds >= 1 ? diamonds : gold;
}

}  // namespace

void GunStorePagePanel::OnEnable() {
  framework::CloseUI(EnumUIType::GoldAndDiamondShopPanel);
  framework::CloseUI(EnumUIType::TaskPanel);
  PlayerState().ADPos = kVideoPosition;
  BackKeyPanel::OnEnable();
}

void GunStorePagePanel::OnStart() {
  auto& state = PlayerState();
  state.UpgradeToGunStore = false;
  framework::BindButtons(*this,
                         {backBtn, BuyBtn, UpgradeBtn, UseBtn, bgBack, gun1, gun2, DuiHaunBtn, videoBtn});
  curGunItem = guns.front();
  // The Buy hint's gun, and the Use hint's when that is due again after a restart, which forgot the choice.
  const bool isOnGuideGun =
      state.guireStep == kGuideBuyStep || (state.guireStep == kGuideUseStep && state.isHintDue);
  SetInit(state.isNeedGuide && isOnGuideGun ? kGuideGun : state.selectGunid);
}

void GunStorePagePanel::OnUpdate() {
  PlayerState().ShowResidueTime(discountTime);

  const bool isOwned = curGunItem->isHave;
  BuyBtn->SetActive(!isOwned);
  UpgradeBtn->SetActive(isOwned);
  UseBtn->SetActive(isOwned);
  if (isOwned) {
    DuiHaunBtn->SetActive(false);
    disCountImg->SetActive(false);
  }
  UpgradeBtn->Get<Image>()->sprite = curGunItem->IsAtTopLevel() ? cantUpgrade : canUpgrade;
  UseBtn->Get<Image>()->sprite = curGunItem->IsInSlot() ? cantUse : canUse;

  AdvanceGuide(kGuideBuyStep, step4);
  // For a gun that is in a slot the button does nothing, so the overlay would never close.
  if (!curGunItem->IsInSlot()) AdvanceGuide(kGuideUseStep, step5);
}

void GunStorePagePanel::AdvanceGuide(int fromStep, const data::TeachStep& target) {
  auto& state = PlayerState();
  if (!state.isNeedGuide || state.guireStep != fromStep || !(state.isNext || state.isHintDue)) return;
  // Not on the way out either, or a hint taken back by the back key would be spent at once.
  if (!target.TeachTF->IsActive() || !framework::IsOpen(framework::EnumUIType::GunStorePagePanel)) return;
  ++state.guireStep;
  state.isNext = state.isHintDue = false;
  state.OpenGuide(target);
  state.SetSaveData();
}

bool GunStorePagePanel::IsAtUseHint() {
  const auto& state = PlayerState();
  return state.isNeedGuide && state.guireStep == kGuideUseStep + 1 &&
         framework::IsOpen(framework::EnumUIType::PanelTutorial);
}

// A hint left by the back key is taken back, so that it comes again instead of being spent unseen. The Buy
// hint goes back to the level choice's pointer at the store, which opens on the tutorial's gun; the Use hint
// comes back when the store opens again on the gun just bought. Either is due until it is done, also after
// a restart.
void GunStorePagePanel::TakeBackHint() {
  auto& state = PlayerState();
  if (!state.isNeedGuide || !framework::IsOpen(framework::EnumUIType::PanelTutorial)) return;
  if (state.guireStep == kGuideBuyStep + 1) {
    state.guireStep = kGuideBuyStep - 1;
  } else if (state.guireStep == kGuideUseStep + 1) {
    state.guireStep = kGuideUseStep;
  } else {
    return;
  }
  state.isNext = state.isHintDue = true;
  state.SetSaveData();
}

void GunStorePagePanel::SetInit(int gunid) {
  // A gun that is not sold, such as a lent one, leaves the choice as it was.
  for (const auto& entry : guns) {
    if (entry->gunID == gunid) curGunItem = entry;
  }
  for (const auto& entry : guns) {
    entry->gunModel->SetActive(entry == curGunItem);
    entry->choiceGunImg->SetActive(entry == curGunItem);
  }

  GunItem& item = *curGunItem;
  item.GunInit();
  PlayerState().selectGunid = curGunId = item.gunID;
  PlayerState().myItem = item.itemType;
  gunLan->SetActive(false);
  ShowChips();
  ShowLock(item);
  ShowPrices(item);
  ShowStats(item);
}

const data::GunsChip* GunStorePagePanel::Chips() const {
  const auto& all = PlayerState().mGunsClips;
  const auto found = std::ranges::find(all, curGunId, &data::GunsChip::gunId);
  return found == all.end() ? nullptr : &*found;
}

bool GunStorePagePanel::HasAllChips() const { return Chips() && Chips()->curGunClip >= Chips()->needGunClip; }

void GunStorePagePanel::ShowChips() {
  const data::GunsChip* chips = Chips();
  DuiHaunBtn->SetActive(chips && !curGunItem->isHave);
  if (!chips) return;
  const bool isReady = HasAllChips();
  DuiHaunImg->sprite = isReady ? canExchange : chips->curGunClipImg;
  clipsNumText->text = isReady ? "EXCHANGE" : fmt::format("{}/{}", chips->curGunClip, chips->needGunClip);
  clipsNumText->fontSize = isReady ? 16 : 26;
}

void GunStorePagePanel::ShowLock(const GunItem& item) {
  lockobj->SetActive(item.IsLocked());
  roleText->SetActive(item.IsLocked());
  roleLeve->text = std::to_string(item.roleLevelLimit);
  needLevel->text = fmt::format("Lv.{}", item.roleLevelLimit);
}

void GunStorePagePanel::ShowPrices(const GunItem& item) {
  const int buyPrice = ShowCurrency(*diamondImg, item.payDiamond, *goldImg, item.payGold);
  const bool isHalved = item.isDisCount && buyPrice >= 1;
  disCountImg->SetActive(isHalved);
  oldPrice->object().SetActive(isHalved);
  oldPrice->text = std::to_string(buyPrice);
  price->text = buyPrice < 1 ? "FREE" : fmt::format("{}", buyPrice * (isHalved ? 0.5 : 1));

  const int upPriceNum = ShowCurrency(*updiamondImg, item.upgradePayDiamond, *upgoldImg, item.upgradePayGold);
  upPrice->text = upPriceNum < 1 ? "" : std::to_string(upPriceNum);
}

void GunStorePagePanel::ShowStats(const GunItem& item) {
  curGunName->text = item.gunName;
  curGunLevel->text = std::to_string(item.gunLevel);
  framework::ShowStars(stars, starSp, item.gunStarNum);

  curGunDemager->text = std::to_string(item.gunDemager);
  curGunBolliterNum->text = std::to_string(item.gunBolliterNum);
  curheadShoot->text = fmt::format("{}", item.headShot);
  upMessage->SetActive(!item.IsAtTopLevel());
  curupGunDemager->text = std::to_string(item.upgunDemager);
  curupGunBolliterNum->text = std::to_string(item.upgunBolliterNum);
  curupheadShoot->text = fmt::format("{}", item.upheadShot);

  const int skill = kSkillDescriptions[static_cast<int>(item.myGunSkillType)];
  for (int i = 0; i < std::ssize(skillMessage); ++i) skillMessage[i]->SetActive(i == skill);
  for (size_t i = 0; i < curGunMessages.size(); ++i) {
    curGunMessages[i]->text = i < item.gunMessage.size() ? item.gunMessage[i] : "";
  }
}

void GunStorePagePanel::SetGunLanInit() {
  const data::SavePlayer& player = PlayerState()._savePlayers;
  gunLan2->sprite = wenHao;
  for (const auto& entry : guns) {
    if (entry->gunID == player.selectGunIs) gunLan1->sprite = entry->gunImg;
    if (entry->gunID == player.selectGunIs2) gunLan2->sprite = entry->gunImg;
  }
}

void GunStorePagePanel::SetUpgradeMess(int id) {
  isNextClick = false;
  efffect->SetActive(false);
  gunImag->object().SetActive(false);
  level->object().Parent()->SetActive(false);
  upgradePage->SetActive(true);
  Start(Celebrate(guns.at(id)));
}

Routine GunStorePagePanel::Celebrate(Ref<GunItem> item) {
  constexpr float kSlideTime = 0.2f, kSuspense = 0.7f, kStampTime = 0.075f, kEffectTime = 0.5f;
  Tween::LocalMove(*upgradePageBG, kZero, kSlideTime);
  co_await Seconds(kSlideTime + kSuspense);

  gunImag->sprite = item->gunImg;
  gunImag->SetNativeSize();
  gunImag->object().SetLocalScale(3);
  gunImag->object().SetActive(true);
  Tween::Scale(gunImag->object(), 1.2f, kStampTime);
  co_await Seconds(kStampTime);

  level->text = std::to_string(item->gunLevel);
  level->object().Parent()->SetActive(true);
  efffect->SetActive(true);
  co_await Seconds(kEffectTime);

  efffect->SetActive(false);
  isNextClick = true;
}

void GunStorePagePanel::SetUpgradeMessInit() {
  if (!isNextClick) return;
  isNextClick = false;
  upgradePageBG->SetLocalPosition(kUpgradePageAway);
  upgradePage->SetActive(false);
}

}  // namespace menus
