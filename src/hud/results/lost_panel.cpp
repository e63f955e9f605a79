/*
 * Shows the outcome of a lost level and offers three ways out: back, to the upgrades, or to the
 * discounted gun. All three go through OnClickExitSure; what differs is the state set before it,
 * which OpenNextPanel reads once the load is done. The banner drops in from a coroutine while the
 * base class keeps the buttons shut.
 */
#include "hud/results/lost_panel.h"

#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"

namespace hud {

using namespace engine;
using namespace framework;
using data::PlayerState;

namespace {

constexpr int kFirstAdPosition = 12;
constexpr int kNoUpgradeFromRoleLevel = 12;
const Vec3 kBannerStart{-11, 451, 0}, kLoneButtonPlace{0, -136, 0};

// Both lookups go through at(), so an index outside the list throws instead of reading past its
// end.
const data::ReconmendGuns& Offer() { return PlayerState().reconmendGun.at(PlayerState().disCountGunIndex); }

}  // namespace

// The panel is drawn once before its start, so it fills itself in as soon as it is shown.
void LostPanel::OnEnable() {
  SetADPos();
  ResultPanel::OnEnable();
  ShowScore(PlayerState().nomoreKillNum);
  gun->sprite = Offer().gunImg;
  gun->SetNativeSize();
  // One number stands for both prices, which reads correctly while one of them is zero: 500 gold
  // and 0 diamonds show 500.
  price->text = std::to_string(Offer().goldPrice + Offer().daimendPrice);
  ShowWaysOut();
  lost->SetLocalScale(2);
  lost->SetLocalPosition(kBannerStart);
  Start(WaitShowStar());
}

void LostPanel::SetADPos() {
  // With 3 levels passed the position is 12 + 3 = 15; from 10 on it stays at 22.
  PlayerState().OpenScreenAdvertisement(AdPosition(kFirstAdPosition, PlayerState().GetPassLevelNum()), {});
}

Routine LostPanel::WaitShowStar() {
  co_await Seconds(0.5f);
  Tween::LocalMove(*lost, posLost, 0.05f);
  Tween::Scale(*lost, 1, 0.05f);
  // Slightly longer than the 0.05 s drop, so that the bounce does not compete with the first scale
  // tween.
  co_await Seconds(0.06f);
  Tween::Scale(*lost, 1.2f, 0.03f).Loops(2, LoopKind::kBackAndForth);
}

void LostPanel::OnStart() {
  ResultPanel::OnStart();
  BindButtons(*this, {returnBtn, upgradeBtn, gunsBtn});
}

void LostPanel::OnUpdate() {
  ResultPanel::OnUpdate();
  // Checked again each frame, so a hero who reaches level 12 while the panel is open loses the
  // upgrade button too.
  ShowWaysOut();
}

void LostPanel::ShowWaysOut() const {
  if (PlayerState()._savePlayers.level < kNoUpgradeFromRoleLevel) return;
  upgradeBtn->SetActive(false);
  returnBtn->SetLocalPosition(kLoneButtonPlace);
}

void LostPanel::OnButtonClick(Object& go) {
  if (!isclick) return;
  PlayUiSound(UiSound::kBack);
  if (returnBtn == go) SetReturnBtn();
  if (upgradeBtn == go) SetUpgrade();
  if (gunsBtn == go) SetShop();
}

void LostPanel::SetUpgrade() {
  // Must be set before the exit starts, because OpenNextPanel reads it after the load.
  isJumpRoleUpadte = true;
  OnClickExitSure();
}

void LostPanel::SetShop() {
  PlayerState().selectGunid = Offer().gunId;
  SetUpgrade();
}

void LostPanel::OpenNextPanel() {
  if (isJumpRoleUpadte) return GiveWayTo(EnumUIType::GunStorePagePanel);
  GiveWayTo(EnumUIType::ChoiceLevelPanel, /*isInHistory=*/true);
}

}  // namespace hud
