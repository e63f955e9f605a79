/*
 * Shows, credits and saves one reward each time the pop-up is enabled, then makes way for the next
 * when it is closed. The type, amount and picture are read from the player state, so they must be
 * set before the panel opens. Closing resumes the game, opens the panel that is last in the
 * history and then asks for the next waiting prize, which opens this pop-up again.
 */
#include "rewards/awards/award_page_panel.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/time.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "rewards/awards/prize.h"
#include "rewards/publisher_log.h"

namespace rewards {

using namespace engine;
using data::PlayerState;
using framework::PlayUiSound, framework::UiSound;

constexpr float kPictureHeight = 138;
constexpr float kLightSpeed = 100;  // degrees a second
constexpr int kGuideStepAfterPurchase = 5;

namespace {

// A prize kept in the save may name a picture that the pop-up has not: it is shown without one.
Sprite PictureAt(const std::vector<Sprite>& pictures, int index) {
  // The index is checked from both ends, since it comes from saved data and not from this panel's
  // own lists.
  return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[index] : Sprite{};
}

}  // namespace

void AwardPagePanel::OnEnable() {
  data::DataManager& state = PlayerState();
  ShowAward();
  // Only type and amount matter here. Credit adds nothing for the gun types: GrantGun marks the
  // gun as owned before the pop-up opens.
  Prize{state.awardtype, state.awardNum}.Credit();
  // Saved after crediting. A prize from the queue has already been taken out of it, so one save
  // holds both the shorter queue and the payment.
  state.SetSaveData();
  state.SetLoadData();
  // Pictures differ in size, so each is scaled to the same height with its proportions kept: 200
  // by 276 becomes 100 by 138. An empty picture has no height to divide by and is left alone.
  if (awardImg->sprite) {
    const Vec2 size = awardImg->sprite.NativeSize();
    awardImg->GetRect().SetSize(size * kPictureHeight / size.y);
  }
  BackKeyPanel::OnEnable();
}

void AwardPagePanel::ShowAward() {
  using enum data::AwardType;
  const data::DataManager& state = PlayerState();
  const std::string plusAmount = "+" + std::to_string(state.awardNum);
  titleText->text = state.awardtype == GetGun ? "Purchase Succeeds" : "Congratulations!";
  switch (state.awardtype) {
    case BuyGold:
    case BuyDiamond:
    case WatchVideoGetGold:
    case WatchVideoGetDiamond:
      return Show(PictureAt(awardsp, state.gunsp), plusAmount);
    case GetGun:
      return ShowGun(PictureAt(gunsprite, state.gunsp));
    case buyGun:
    case GetSkin:
      return ShowGun(state.gunSkin);
    // The picture comes ready in gunSkin, not by index, and Credit pays nothing for this type.
    case AwardInTurntable:
      return Show(state.gunSkin, "");
    case AwardEXP:
      return Show(exp, plusAmount);
    case DoubleExp:
      return Show(DoubleExpImg, "DoubleExp!");
    case AKGunClips:
      return Show(PictureAt(awardsp, state.gunsp), "AK-47 Material!");
    case M249GunClips:
      return Show(PictureAt(awardsp, state.gunsp), "M249 Material!");
    case StrakeGunClips:
      return Show(PictureAt(awardsp, state.gunsp), "Striker Material!");
    case GoldAndDiam:
    case None:
      awardImg->object().SetActive(false);
      goldAndDiamond->SetActive(state.awardtype == GoldAndDiam);
      return sorry->SetActive(state.awardtype == None);
  }
}

void AwardPagePanel::Show(const Sprite& picture, const std::string& line) {
  awardImg->sprite = picture;
  awardText->text = line;
}

void AwardPagePanel::ShowGun(const Sprite& picture) {
  awardImg->sprite = picture;
  awardImg->object().SetLocalPosition({0, -182, 0});
}

void AwardPagePanel::OnStart() {
  framework::BindButtons(*this, {doneBtn});
  PlayUiSound(UiSound::kAward);
}

void AwardPagePanel::OnUpdate() {
  // Unscaled time keeps the lights turning while the game is paused. At this speed a full turn
  // takes 3.6 seconds.
  const float turn = kLightSpeed * Time::UnscaledDelta();
  light1->Rotate({0, 0, turn});
  light2->Rotate({0, 0, -turn});
}

void AwardPagePanel::OnButtonClick(Object& go) {
  if (doneBtn != go) return;
  PlayUiSound(UiSound::kBack);
  SetBack();
}

void AwardPagePanel::SetBack() {
  data::DataManager& state = PlayerState();
  framework::TimeScale::SetPause(false);
  // Must come before ShowWaitingPrize, which does nothing while this pop-up is still open.
  data::CloseAndForget(framework::EnumUIType::AwardPagePanel);
  framework::OpenUI(data::LastPanel());
  if (state.isNeedGuide && state.guireStep == kGuideStepAfterPurchase) state.isNext = true;
  state.isShowExpup = true;
  LogPageChange("AwardPagePanel");
  ShowWaitingPrize();
}

}  // namespace rewards
