/*
 * Gives a fallen player ten seconds to come back for a video or diamonds. Showing the panel raises
 * openReliveCutTime, and the next update takes the flag down and starts the countdown. Revive and
 * GiveUp are the two ways to end: both close the panel, and the second opens the lost panel. Video
 * revives are limited by a time stamp and a count kept in the player state.
 */
#include "hud/results/relive_panel.h"

#include <utility>

#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"
#include "hud/game_panel.h"
#include "hud/results/result_panel.h"
#include "rewards/shop/gold_lack_page_panel.h"

namespace hud {

using namespace engine;
using namespace framework;
using data::DataManager;
using data::PlayerState;

namespace {

constexpr int kVideoPosition = -3;
constexpr int kFirstAdPosition = 23;
constexpr int kVideoRevivesADay = 3;
constexpr int kFirstDigit = 9;

// The fight goes on at its normal speed, whatever paused or slowed it while the player was down.
void Revive() {
  TimeScale::Reset();
  battle::Player::instance->SetPlayerRevive();
  data::CloseAndForget(EnumUIType::RelivePanel);
  // SkillSlider checks this before it shows its hint, so the hint can come up again only after the
  // revive.
  GamePanel::instance->isCanStop = true;
  GamePanel::instance->ShowRoleInit();
}

void GiveUp() {
  data::CloseAndForget(EnumUIType::RelivePanel);
  OpenUI(EnumUIType::LostPanel);
}

// The day of the video revives, with a stamp left ahead by a clock put back settled and saved.
DataManager& VideoDay() {
  DataManager& state = PlayerState();
  if (data::SettleStamp(state.lastWatchVideoTime, data::kAllowanceLead)) state.SetLastWatchVideoTime();
  return state;
}

// Both conditions are needed: a count of 3 blocks the video only while the last one is less than a
// day old. After that the answer is false even though the count still stands at 3.
bool IsVideoSpent() {
  const DataManager& state = VideoDay();
  return !DataManager::JudgeTimeIsMoreOneDay(state.lastWatchVideoTime) &&
         state.lastWatchVideocount >= kVideoRevivesADay;
}

}  // namespace

void RelivePanel::OnEnable() {
  // Only the look changes here; the button still takes taps, and SetWatchVideo turns them down.
  if (IsVideoSpent()) watchVideo->Get<Image>()->sprite = spentVideoImg;
  PlayerState().uiPanels.push_back(EnumUIType::RelivePanel);
  PlayerState().ADPos = kVideoPosition;
  PlayerState().openReliveCutTime = true;
}

void RelivePanel::OnStart() { BindButtons(*this, {watchVideo, payDiamond, back}); }

void RelivePanel::OnUpdate() {
  // The exchange clears the flag as it reads it, so one showing starts one countdown.
  if (std::exchange(PlayerState().openReliveCutTime, false)) ShowcCuntDown(kFirstDigit);
}

Routine RelivePanel::WaitShowcCuntDown(int mtime) {
  // From 9 down to 0 makes ten pictures of a second each. The digit is also the index, so
  // cuntDownNums must hold all ten in ascending order, or at() throws.
  for (; mtime >= 0; --mtime) {
    cuntDown->sprite = cuntDownNums.at(mtime);
    co_await Seconds(1);
  }
  // A revive earlier in this very step has closed the panel already.
  if (IsOpen(EnumUIType::RelivePanel)) GiveUp();
}

void RelivePanel::OnButtonClick(Object& go) {
  if (watchVideo == go) SetWatchVideo();
  if (payDiamond == go) SetPayDiamond();
  if (back == go) SetBack();
}

void RelivePanel::SetWatchVideo() {
  DataManager& state = VideoDay();
  // Without this reset, a count of 3 from an earlier day would become 4 with the next video, and
  // its fresh stamp would use up the new day at once.
  if (DataManager::JudgeTimeIsMoreOneDay(state.lastWatchVideoTime)) state.lastWatchVideocount = 0;
  if (IsVideoSpent()) return;
  PlayUiSound(UiSound::kButton);
  data::WatchVideo(*this, SuccedCallBack);
}

void RelivePanel::SuccedCallBack() {
  Revive();
  DataManager& state = PlayerState();
  // The stamp and the count are both updated before SetLastWatchVideoTime, since the limit is
  // judged by the two together.
  state.lastWatchVideoTime = data::UseStamp(state.lastWatchVideoTime);
  ++state.lastWatchVideocount;
  state.SetLastWatchVideoTime();
}

void RelivePanel::SetPayDiamond() const {
  PlayUiSound(UiSound::kButton);
  if (!rewards::PayOrShowNotEnough(rewards::Currency::kDiamonds, payDaimondNum, "RelivePanel")) {
    // The countdown waits in game time, so the pause also holds it while the player is on that
    // page.
    TimeScale::SetPause(true);  // that page takes it away
    PlayerState().ADPos = kVideoPosition;
    return;
  }
  // Reached only when the price was paid; the payment is saved before the fight goes on.
  PlayerState().SetSaveData();
  PlayerState().SetLoadData();
  Revive();
}

void RelivePanel::SetBack() {
  PlayUiSound(UiSound::kBack);
  GiveUp();
  LogNextPage("RelivePanel", "LostPanel");
}

void RelivePanel::SetADPos() {
  PlayerState().OpenScreenAdvertisement(AdPosition(kFirstAdPosition, PlayerState().GetPassLevelNum()), {});
}

}  // namespace hud
