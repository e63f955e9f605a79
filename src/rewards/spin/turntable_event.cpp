/*
 * Runs the prize wheel from a press to its prize. The three start methods refuse a press while it
 * turns, take their payment and meet in RequestSpin, which draws the sector, stores it as owed and
 * raises isStart. The next update starts the routine, and both its end and FinishSpin go through
 * Settle, which clears the owed sector and pays. PayOwedPrize therefore finds a sector only if its
 * spin never settled.
 */
#include "rewards/spin/turntable_event.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "rewards/spin/owed_spin.h"
#include "rewards/tasks/task_manager.h"

namespace rewards {

using namespace engine;
using data::DataManager, data::kTicksPerMinute, data::PlayerState, data::Ticks;

namespace {

constexpr const char* kStampKey = "lastAwardTime";
constexpr Ticks kRestBetweenSpins = 5 * kTicksPerMinute;
constexpr int kCountedSpinsADay = 3, kExtraSpins = 5;
constexpr OwedSpin kOwedSector("owedWheelSector");

Ticks StoredStamp() { return data::SettleStoredStamp(kStampKey); }

std::string MinutesAndSeconds(Ticks ticks) {
  return fmt::format("{}:{}", ticks % Clock::kTicksPerHour / kTicksPerMinute,
                     ticks % kTicksPerMinute / Clock::kTicksPerSecond);
}

}  // namespace

void TurntableEvent::OnEnable() { lastAwardTimeNum = StoredStamp(); }

void TurntableEvent::OnDisable() {
  // The flags are cleared, but the owed sector stays in the store for PayOwedPrize. EndSpin writes
  // to the player state, hence the test for an instance.
  if (IsTurning() && DataManager::Instance) EndSpin();
}

void TurntableEvent::OnUpdate() {
  // isStart stays up until EndSpin, so it is spinning, raised by the routine, that keeps later
  // updates from starting another.
  if (isStart && !spinning) {
    const auto factor = static_cast<float>(randomTime);
    Tween::ShakeRotation(*pointer, factor * 3, {{0, 0, 15}, 80, 80, false});
    turning = Start(SpinTheWheel(factor * 3, factor * 360 + static_cast<float>(itemNumber) * anglePerItem));
  }
  ShowResidueTime();
}

void TurntableEvent::ShowResidueTime() {
  DataManager& state = PlayerState();
  const bool hasSpins = state.getAawardCount > 0;
  // A stamp ahead of the clock, as after the clock is set back, would stretch the wait, so it is
  // settled again.
  if (lastAwardTimeNum > Clock::Now()) lastAwardTimeNum = StoredStamp();
  // With spins left the rest is five minutes, so a stamp two minutes old leaves three; with none
  // left it is a whole day.
  const Ticks wait = (hasSpins ? kRestBetweenSpins : Clock::kTicksPerDay) - (Clock::Now() - lastAwardTimeNum);
  state.isShowTurnTableRedPoint = wait < 0;
  if (wait >= 0) {
    residueTime->text =
        (hasSpins ? "" : fmt::format("{}:", wait / Clock::kTicksPerHour)) + MinutesAndSeconds(wait);
  } else {
    residueTime->text = "PLAY";
    // With no spins the wait was measured against a day, so reaching this point means the day is
    // over and both allowances are refilled.
    if (!hasSpins) {
      state.getAawardCount = kCountedSpinsADay;
      state.watchVideoTurnTableNum = kExtraSpins;
      state.SetSaveData();
    }
  }
  awardCount->text = fmt::format("X{}", state.getAawardCount);
}

void TurntableEvent::ClickStartTurntable() {
  DataManager& state = PlayerState();
  // The rest must be exceeded, not just met, which agrees with the strict test that shows PLAY.
  if (IsTurning() || state.getAawardCount <= 0 || Clock::Now() - StoredStamp() <= kRestBetweenSpins) return;
  CountTask(TaskAwrdType::FinishLuckAwardNum);
  Store::SetString(kStampKey, data::NowStamp());
  lastAwardTimeNum = StoredStamp();
  --state.getAawardCount;
  state.SetSaveData();
  RequestSpin();
}

void TurntableEvent::PayDiamondStartTurntable() {
  DataManager& state = PlayerState();
  if (IsTurning()) return;
  if (state.diamondNum < kDiamondPrice)
    return data::OpenAndRemember(framework::EnumUIType::GoldAndDiamondShopPanel);
  state.diamondNum -= kDiamondPrice;
  state.SetSaveData();
  state.SetLoadData();
  RequestSpin();
}

void TurntableEvent::WatchVideoStartTurntable() {
  int& extraSpins = PlayerState().watchVideoTurnTableNum;
  if (IsTurning() || extraSpins <= 0) return;
  --extraSpins;
  RequestSpin();
}

void TurntableEvent::RequestSpin() {
  randomTime = Random::Range(1, 4);
  // Called for its side effect: Draw leaves the sector in itemNumber, which the next line stores.
  GetNumber(proNum.at(0).num);
  kOwedSector.Owe(itemNumber);
  isStart = true;
  PlayerState().isShopClick = false;
}

void TurntableEvent::EndSpin() {
  spinning = isStart = false;
  PlayerState().isShopClick = true;
}

// Weights are percents and the roll counts hundredths of one. With weights 50 and 30 first, the
// sums are 5000 and 8000, so a roll of 6000 picks entry 1, which GetNumber maps to sector 2. If
// the weights add up to less than the roll, the previous itemNumber stays.
int TurntableEvent::Draw(const Weights& weights, const std::array<int, 6>& outcomes) {
  const auto roll = static_cast<float>(Random::Range(0, 10000));
  float sum = 0;
  for (std::size_t entry = 0; entry < weights.size(); ++entry) {
    sum += weights[entry] * 100;
    if (roll < sum) return itemNumber = outcomes[entry];
  }
  return itemNumber;
}

Routine TurntableEvent::SpinTheWheel(float time, float maxAngle) {
  constexpr float kExtraTurns = 5 * 360;
  spinning = true;
  const float start = turntable->LocalEuler().z;
  const Ease curve = Random::Pick(animationCurves);
  for (float timer = 0; timer < time; timer += Time::Delta()) {
    // The path ends at maxAngle plus five turns wherever it starts. Length factor 2 and sector 3
    // give a maxAngle of 720 + 180 = 900; from 60 the wheel travels 840 + 1800 and stops at 2700,
    // the same position as 180.
    turntable->SetLocalEuler({0, 0, start + (maxAngle - start + kExtraTurns) * Eased(curve, timer / time)});
    co_await NextStep();
  }
  Settle();
}

void TurntableEvent::FinishSpin() {
  if (!IsTurning()) return;
  // Stopped before Settle, so that the routine cannot settle and pay the same spin again.
  turning.Stop();
  Settle();
}

void TurntableEvent::Settle() {
  const float angle = static_cast<float>(randomTime) * 360 + static_cast<float>(itemNumber) * anglePerItem;
  // The loop ends short of its last eased value, and FinishSpin can come at any point, so the
  // exact angle is set here.
  turntable->SetLocalEuler({0, 0, angle});
  EndSpin();
  PlayerState().isShowTurnTableRedPoint = false;
  kOwedSector.Take();
  SetAward(itemNumber);
}

void TurntableEvent::SetAward(int index) {
  // The index may come from the store, where Take does not check it, so one outside the sectors
  // pays nothing.
  if (index >= 0 && index < std::ssize(prize)) prize[index].Give();
}

void TurntableEvent::PayOwedPrize() {
  if (const std::optional<int> sector = kOwedSector.Take()) SetAward(*sector);
}

}  // namespace rewards
