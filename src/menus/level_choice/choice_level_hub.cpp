// The level choice's shortcuts, gun slots, red points and gifts.
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/random.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "menus/level_choice/choice_level_panel.h"
#include "menus/shortcuts.h"
#include "sdk/zarv_sdk.h"

namespace menus {

using namespace engine;
using namespace framework;
using data::AwardType;
using data::DataManager;
using data::PlayerState;

namespace {

struct Gift {
  AwardType type;
  int amount;
  int picture;
};

// A day's online gifts, in their order.
constexpr Gift kOnlineGifts[] = {{AwardType::WatchVideoGetGold, 300, 4},
                                 {AwardType::AwardEXP, 400, 0},
                                 {AwardType::WatchVideoGetDiamond, 25, 1}};
// Taken from the table, so that an added row lengthens the series by itself.
constexpr int kOnlineGiftCount = std::size(kOnlineGifts);
constexpr int kShareDiamonds = 30;
constexpr float kVideoPageDelay = 2;  // seconds
// In percent, as SetProbability reads it.
constexpr int kVideoPageChance = 35;

// The shortcuts and gun slots leave through here, so that each move is also logged as a page
// change.
void LeaveFor(EnumUIType panel) {
  OpenShortcut(panel);
  LogPage(EnumUIType::ChoiceLevelPanel, panel);
}

}  // namespace

void ChoiceLevelPanel::StartHub() {
  DataManager& state = PlayerState();
  // Settled first, because the day test below reads the same stamp.
  if (data::SettleStamp(state.lastOnlineTime, data::kAllowanceLead)) state.SetLastOnlineTime();
  // The count is the number of the next gift, starting at 1; 0 means that the day's gifts are all
  // taken, which hides the button.
  if (DataManager::JudgeTimeIsMoreOneDay(state.lastOnlineTime)) state.OnlineAwardCount = 1;
  onLineReward->SetActive(state.OnlineAwardCount != 0);
  taskRedPoint->SetActive(std::ranges::any_of(state.choiseTasks, &data::TaskMess::isFinishi));
}

void ChoiceLevelPanel::UpdateHub() {
  DataManager& state = PlayerState();
  if (state.shareFacebook == 1) faceBookBtn->SetActive(false);
  state.ShowResidueTime();
  SetGunsIsCanShowRedPoint();
  onLineTimeText->text = state.onLineTimeStr;
  awardRedPoint->SetActive(state.getAawardCount > 0 && state.isShowTurnTableRedPoint);
  // The same test as in SetWatchVideoGetAward, so the point shows when a tap can start the video.
  onlineRedPoint->SetActive(state.onLineTime <= 0);
}

// ---- Shortcuts and gun slots

void ChoiceLevelPanel::SetSevenDaySign() { LeaveFor(EnumUIType::SevenDaySignInPagePanel); }
void ChoiceLevelPanel::SetTurntable() { LeaveFor(EnumUIType::TurntablePanel); }
void ChoiceLevelPanel::SetTask() { LeaveFor(EnumUIType::TaskPanel); }

void ChoiceLevelPanel::ChoiceGun() {
  if (PlayerState().isNeedGuide) DataManager::ClossGuide();
  LeaveFor(EnumUIType::GunStorePagePanel);
}

void ChoiceLevelPanel::SetSecondGunInfo() {
  // An empty second slot has a negative id, which becomes 0 here: -1 gives 0, while 4 stays 4.
  PlayerState().selectGunid = std::max(PlayerState()._savePlayers.selectGunIs2, 0);
  ChoiceGun();
}

void ChoiceLevelPanel::ShowSecondGun() const {
  // Id 0 counts as a gun; only a negative one means that the slot is empty.
  const bool isFilled = PlayerState()._savePlayers.selectGunIs2 >= 0;
  gunNameText2->object().SetActive(isFilled);
  WenHao->SetActive(!isFilled);
  usingText->text = isFilled ? "USEING" : "UNUSED";
}

void ChoiceLevelPanel::NameGunSlots() const {
  const data::SavePlayer& player = PlayerState()._savePlayers;
  for (const data::SaveGunProperty& gun : player.haveGuns) {
    if (gun.gunId == player.selectGunIs) gunNameText->text = gun.gunName;
    if (gun.gunId == player.selectGunIs2) gunNameText2->text = gun.gunName;
  }
}

void ChoiceLevelPanel::SetGunsIsCanShowRedPoint() const {
  const DataManager& state = PlayerState();
  // One gun is enough: not yet owned, and with its level limit reached. A limit of 5 lets level 5
  // pass.
  gunsRedPoint->SetActive(std::ranges::any_of(state._savePlayers.haveGuns, [&](const auto& gun) {
    const bool isAffordable = gun.payDiamond < state.diamondNum || gun.payGold < state.goldNum;
    return isAffordable && state._savePlayers.level >= gun.roleLimit && !gun.isHave;
  }));
}

// ---- Gifts

void ChoiceLevelPanel::GiveAward(AwardType type, int amount, int picture) {
  // The qualifier matters: without it the method would call itself.
  data::GiveAward(type, amount, picture);
  LogPage(EnumUIType::ChoiceLevelPanel, EnumUIType::AwardPagePanel);
}

void ChoiceLevelPanel::SetWatchVideoGetAward() {
  // The gift is given in the callback, not on the tap, and a tap before the time is up does
  // nothing.
  if (PlayerState().onLineTime <= 0) data::WatchVideo(*this, [this] { OnlineRewardEvent(); });
}

void ChoiceLevelPanel::OnlineRewardEvent() {
  DataManager& state = PlayerState();
  PlayUiSound(UiSound::kButton);
  CountOnlineReward();
  if (const int number = state.OnlineAwardCount; number >= 1 && number <= kOnlineGiftCount) {
    // The count runs 1, 2, 3 and then 0. At 0 the range test above fails and no gift is given
    // until StartHub finds a new day.
    state.OnlineAwardCount = number < kOnlineGiftCount ? number + 1 : 0;
    onLineReward->SetActive(state.OnlineAwardCount != 0);
    // Every claim stores its time, so that the series goes on where it was after a restart.
    state.lastOnlineTime = data::UseStamp(state.lastOnlineTime);
    state.SetLastOnlineTime();
    // number still holds the claimed gift, though the count has moved on: claim 2 takes row 1,
    // which is 400 of AwardEXP.
    const Gift& gift = kOnlineGifts[number - 1];
    GiveAward(gift.type, gift.amount, gift.picture);
  }
  // Saved after the branch, so that the new count and the new time are stored together.
  state.SetSaveData();
  state.SetLoadData();
}

void ChoiceLevelPanel::SetFaceBookShare() {
  PlayUiSound(UiSound::kButton);
  const auto onAnswer = [self = Ref(*this)](bool isShared) {
    // The answer may come after the panel has gone, in which case no gift is given. shareFacebook
    // is tested again here, so that two shares under way at once pay only one gift.
    if (!isShared || !self || PlayerState().shareFacebook == 1) return;
    PlayerState().shareFacebook = 1;
    self->faceBookBtn->SetActive(false);
    GiveAward(AwardType::WatchVideoGetDiamond, kShareDiamonds, 1);
    PlayerState().SetSaveData();
  };
  sdk::ZarvSDK::ShareFacebook(onAnswer, "");
}

void ChoiceLevelPanel::SetShowVideoAwardPage() {
  // Here neither the delay nor the draw applies. The call also hides the page when something
  // stands in front.
  if (isEveryShow) return videoPage->SetActive(IsInFront());
  Start(WaitForTimeShowVideo(kVideoPageDelay));
}

// The page never opens under another: there it could be neither used nor closed, and it would take the
// back key from the page in front.
Routine ChoiceLevelPanel::WaitForTimeShowVideo(float time) {
  co_await Seconds(time);
  // IsInFront is asked after the wait, since another panel may have opened in those two seconds.
  if (SetProbability(kVideoPageChance) && IsInFront()) videoPage->SetActive(true);
}

// Nothing stands over the screen: no tutorial overlay, no new-mode banner, and the back key is its own.
bool ChoiceLevelPanel::IsInFront() const {
  const auto& actions = UIManager::mInstance().PanelAction;
  // The last entry owns the back key. The test for an empty list has to come first, as back()
  // needs an element.
  const bool hasBackKey = !actions.empty() && actions.back().owner.Get() == this;
  return hasBackKey && !IsOpen(EnumUIType::PanelTutorial) && !newLevelModelTipPanel->IsActive();
}

// A chance of 35 succeeds on draws from 0 to 34, and a chance of 0 never does.
bool ChoiceLevelPanel::SetProbability(int pro) { return Random::Range(0, 100) < pro; }

}  // namespace menus
