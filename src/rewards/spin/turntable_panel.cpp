/*
 * Runs the spin board and hosts the wheel as its second page. A free, diamond or video start leads
 * to SetSinp, which draws a slot id, stores it as owed and starts the highlight's routine. That
 * routine, or FinishSpin on the back key, takes the id out of the store and pays the slot.
 * isStartSnip is true at rest and closes the buttons in between. While the panel is idle, the
 * update looks for outcomes that an unfinished spin left in the store.
 */
#include "rewards/spin/turntable_panel.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "rewards/shop/gold_lack_page_panel.h"
#include "rewards/spin/owed_spin.h"
#include "rewards/tasks/task_manager.h"

namespace rewards {

using namespace engine;
using data::DataManager, data::PlayerState;
using framework::PlayUiSound, framework::UiSound;

namespace {

constexpr int kFreeSpinsADay = 3;
constexpr int kVideoPosition = -4;
constexpr int kFirstPrizeIds[] = {12, 10, 1, 13, 6};
constexpr OwedSpin kOwedSlot("owedSpinSlot");  // the id drawn

// The highlight speeds up over its first hops and slows down over its last.
float NextHopDelay(float delay, int hop, int lastHop) {
  constexpr int kRampHops = 8;
  constexpr float kRampStep = 0.03f, kShortest = 0.06f;
  // From 0.3 seconds, eight hops bring the delay down to 0.06. With two full laps and id 5,
  // lastHop is 14 * 2 + 5 = 33, so hops 9 to 25 take 0.06 each and hops 26 to 32 climb back to
  // 0.27.
  if (hop <= kRampHops) return delay - kRampStep;
  return hop <= lastHop - kRampHops ? kShortest : delay + kRampStep;
}

}  // namespace

void TurntablePanel::OnEnable() {
  PlayerState().ADPos = kVideoPosition;
  BackKeyPanel::OnEnable();
}

void TurntablePanel::OnDisable() {
  // Frees the buttons for the next opening but leaves an owed id in the store, so OnUpdate can
  // still pay it. SetIdle writes to the player state, hence the test for an instance.
  if (!isStartSnip && DataManager::Instance) SetIdle(true);
  BackKeyPanel::OnDisable();
}

void TurntablePanel::OnStart() {
  InitPanel();
  framework::BindButtons(*this, {backBtn, freeGetBtn, videoGetBtn});
}

void TurntablePanel::InitPanel() {
  for (const SipnReward& slot : rewards) slot.awardNum->text = slot.awardName;
  DataManager& state = PlayerState();
  if (data::SettleStamp(state.lastSinptime, data::kAllowanceLead)) state.SetSaveData();
  if (!DataManager::JudgeTimeIsMoreOneDay(state.lastSinptime)) return;
  state.snipFreeDaliyCount = kFreeSpinsADay;
  state.SetSaveData();
}

void TurntablePanel::OnUpdate() {
  const int freeSpins = PlayerState().snipFreeDaliyCount;
  const bool isFree = freeSpins > 0;
  textModel->text = isFree ? "Free Daily Spin! " : "Pay 5 Diamond! ";
  freeNum->text = std::to_string(freeSpins);
  freeNum->object().SetActive(isFree);
  freeObj->SetActive(isFree);
  diamondObj->SetActive(!isFree);
  // Waiting for the award page to close keeps an owed prize from being given while another is on
  // show.
  if (IsIdle() && !framework::IsOpen(framework::EnumUIType::AwardPagePanel)) PayOwedSpins();
}

void TurntablePanel::PayOwedSpins() {
  if (const std::optional<int> id = kOwedSlot.Take()) {
    const auto slot = std::ranges::find(rewards, *id, &SipnReward::id);
    // Take has already removed the id, so one that no slot has is dropped here.
    if (slot != rewards.end()) PayOut(*slot);
    // One prize a call: an owed wheel prize waits for a later update.
    return;
  }
  TurntableEvent::PayOwedPrize();
}

void TurntablePanel::OnButtonClick(Object& go) {
  // The button leaves only at rest, whereas SetBack called directly can also end a running spin.
  if (backBtn == go) return IsIdle() ? SetBack() : void();
  PlayUiSound(UiSound::kButton);
  if (!IsIdle()) return;
  if (videoGetBtn == go) SetVideoGet();
  if (freeGetBtn == go) SetFreeGet();
}

void TurntablePanel::SetIdle(bool isIdle) { isStartSnip = PlayerState().isShopClick = isIdle; }

void TurntablePanel::SetVideoGet() {
  // Set before the video is asked for, so that further presses are ignored while it is awaited.
  SetIdle(false);
  PlayUiSound(UiSound::kButton);
  data::WatchVideo(
      *this, [this] { SetSinp(); }, [this] { Failue(); });
}

// In the editor a video both succeeds and fails.
void TurntablePanel::Failue() { SetIdle(!spin.IsRunning()); }

void TurntablePanel::SetFreeGet() {
  DataManager& state = PlayerState();
  if (state.snipFreeDaliyCount > 0) {
    --state.snipFreeDaliyCount;
    state.lastSinptime = data::UseStamp(state.lastSinptime);
  } else if (state.diamondNum >= payDiamond) {
    state.diamondNum -= payDiamond;
  } else {
    // Nothing has been taken at this point, and no spin starts.
    return ShowMoneyLack();
  }
  SetSinp();
  state.SetSaveData();
}

void TurntablePanel::ShowMoneyLack() { ShowNotEnough(Currency::kDiamonds, "TurntablePanel"); }

void TurntablePanel::SetSinp() {
  SetIdle(false);
  SetPro();
  kOwedSlot.Owe(getRewardId);
  spin = Start(SetStartSipn(Random::Range(2, 4)));
}

void TurntablePanel::SetPro() {
  // PayOut raises snipCount, so the first five prizes paid follow the fixed list: a count of 0
  // gives id 12 and a count of 4 gives id 6. From 5 on, chance decides.
  if (const int paid = PlayerState().snipCount; paid >= 0 && paid < std::ssize(kFirstPrizeIds)) {
    getRewardId = kFirstPrizeIds[paid];
    return;
  }
  const int roll = Random::Range(0, 10000);
  for (int place = 0, sum = 0; place < std::ssize(rewards); ++place) {
    // With probabilities 10 and 20 first, the sums are 1000 and 3000, so a roll of 1500 passes
    // over place 0 and gives id 2. If the sums never reach the roll, getRewardId keeps its last
    // value.
    sum += rewards[place].probability * 100;
    if (sum < roll) continue;
    getRewardId = place + 1;
    return;
  }
}

Routine TurntablePanel::SetStartSipn(int count) {
  float delay = 0.3f;
  for (int lap = 0, hop = 0; lap <= count; ++lap) {
    for (const SipnReward& slot : rewards) {
      truePoint->SetParent(slot.trueReward.Get(), false);
      truePoint->SetLocalPosition(kZero);
      // The drawn slot is passed over until the last lap, so the highlight makes `count` full laps
      // first.
      if (lap == count && slot.id == getRewardId) {
        co_await StopOn(slot);
        co_return;
      }
      delay = NextHopDelay(delay, ++hop, kSlots * count + getRewardId);
      co_await Seconds(delay);
    }
  }
  SetIdle(true);  // no slot has the drawn id
  kOwedSlot.Take();
}

Routine TurntablePanel::StopOn(const SipnReward& slot) {
  Tween::Scale(*truePoint, 1.3f, 0.2f).Loops(6, LoopKind::kBackAndForth);
  co_await Seconds(1.5f);
  // There is no wait between going idle and taking the id. Otherwise OnUpdate could find the panel
  // idle with the id still stored, and the prize would be paid twice.
  SetIdle(true);
  kOwedSlot.Take();
  PayOut(slot);
}

void TurntablePanel::PayOut(const SipnReward& slot) {
  data::AddCapped(PlayerState().snipCount, 1);
  CountTask(TaskAwrdType::FinishLuckAwardNum);
  data::GiveAward(slot.rType, slot.RewardNum, slot.awardImgId);
}

// In mid-spin the back key ends the spin at once and pays it, so that no paid spin is lost and the press
// shows; the next press leaves, once the prize has been seen.
void TurntablePanel::SetBack() {
  if (wheel->IsTurning()) return wheel->FinishSpin();
  if (spin.IsRunning()) return FinishSpin();
  // Busy with no spin running means that a video is awaited, and the press does nothing.
  if (!IsIdle()) return;
  PlayUiSound(UiSound::kBack);
  data::GoBack();
}

void TurntablePanel::FinishSpin() {
  // The routine is stopped first, or it would reach StopOn and pay as well.
  spin.Stop();
  SetIdle(true);
  kOwedSlot.Take();
  const auto slot = std::ranges::find(rewards, getRewardId, &SipnReward::id);
  if (slot == rewards.end()) return;
  truePoint->SetParent(slot->trueReward.Get(), false);
  truePoint->SetLocalPosition(kZero);
  PayOut(*slot);
}

}  // namespace rewards
