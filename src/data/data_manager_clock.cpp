// The player state's countdowns and time gates.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "engine/core/time.h"

namespace data {

using engine::Clock;

namespace {

// The two operators have equal precedence and run left to right, so whole hours drop out before
// the division: 1 h 5 min 30 s gives 5 here and 30 from SecondsOf.
Ticks MinutesOf(Ticks ticks) { return ticks % Clock::kTicksPerHour / kTicksPerMinute; }
Ticks SecondsOf(Ticks ticks) { return ticks % kTicksPerMinute / Clock::kTicksPerSecond; }

}  // namespace

void DataManager::OnUpdate() {
  SetOnlineTime();
  SetReconMend();
  awardExpDouble = isBuyExpDoubleBag ? 2 : 1;
}

// Runs from OnUpdate and does nothing until `isStartCut` is set. Passing below zero clears the
// flag itself, so the fixed "00:00" is written once.
void DataManager::SetOnlineTime() {
  if (!isStartCut) return;
  onLineTime -= engine::Time::UnscaledDelta();
  if (onLineTime < 0) {
    isStartCut = false;
    onLineTime = 0;
    onLineTimeStr = "00:00";
    return;
  }
  const auto minute = static_cast<int>(onLineTime * 0.016667);
  // 125 seconds left give minute 2 and second 5, shown as "2:05".
  const auto second = static_cast<int>(std::fmod(onLineTime, 60.f));
  onLineTimeStr = fmt::format("{}:{:02}", minute, second);
}

// True while at least one offer is not owned; an empty offer list gives false.
void DataManager::SetReconMend() {
  isChangeReconMendeGun = !std::ranges::all_of(reconmendGun, &ReconmendGuns::isHave);
}

bool DataManager::JudgeTimeIsMoreOneDay(const std::string& lastTime) {
  return TicksSince(lastTime) > Clock::kTicksPerDay;
}

bool DataManager::JudgeTimeIsMoreOneHour(const std::string& lastTime, float hour) {
  return static_cast<float>(TicksSince(lastTime)) > hour * static_cast<float>(Clock::kTicksPerHour);
}

bool DataManager::JudgeTimeIsMoreMinit(const std::string& lastTime, Ticks time, Label TimeText,
                                       bool isShowTimeout, Label TimeText2, Label TimeText3, Label TimeText4,
                                       Label TimeText5) const {
  const std::pair<Label, int> entries[] = {
      {TimeText2, 13}, {TimeText3, 24}, {TimeText4, 29}, {TimeText5, 39}};
  // Exactly zero left still counts as running; the gate opens once the elapsed time exceeds
  // `time`.
  const Ticks left = time - TicksSince(lastTime);
  if (left < 0) {
    TimeText->text = isShowTimeout ? "Time Out" : "";
    for (const auto& [label, level] : entries) {
      if (label) label->object().SetActive(false);
    }
    return true;
  }
  const Ticks hours = left / Clock::kTicksPerHour;
  TimeText->object().SetActive(true);
  // The hours part is dropped when zero: 3725 seconds show as "01:02:05", 125 seconds as "02:05".
  TimeText->text = (hours == 0 ? "" : fmt::format("{:02}:", hours)) +
                   fmt::format("{:02}:{:02}", MinutesOf(left), SecondsOf(left));
  // Must follow the line above, because each extra label copies the text that `TimeText` holds by
  // now. `TimeText` has to be set, while the other four may be empty.
  for (const auto& [label, level] : entries) SetCutTimeTextShow(TimeText, label, level);
  return false;
}

void DataManager::SetCutTimeTextShow(Label mText, Label curText, int id) const {
  if (!curText) return;
  const bool isUnlocked = saveUnclockChapterI >= id;
  curText->object().SetActive(isUnlocked);
  if (isUnlocked) curText->text = mText->text;
}

void DataManager::ShowResidueTime(Label text) {
  if (SettleStamp(lastHourTime)) SetLastHoruTime();
  const Ticks left = Clock::kTicksPerHour - TicksSince(lastHourTime);
  if (left >= 0) {
    text->text = fmt::format("{}: {:02}", MinutesOf(left), SecondsOf(left));
    return;
  }
  // The hour has run out. The label keeps its text for this call, and the callback runs while
  // `lastHourTime` still holds the old stamp; the new hour is stamped and stored after it.
  isChangeReconMendeGun = true;
  if (onDiscountHourOver) onDiscountHourOver();
  lastHourTime = NowStamp();
  SetLastHoruTime();
}

void DataManager::ShowResidueTime() {
  const bool hasSpins = getAawardCount > 0;
  // The stored stamp is settled again while spins remain, or when the time in memory lies ahead of
  // the clock, which would otherwise hold the difference below negative.
  if (hasSpins || lastAwardTimeNum > Clock::Now()) lastAwardTimeNum = SettleStoredStamp("lastAwardTime");
  // With spins left the red point appears after 5 minutes, without any after a full day.
  isShowTurnTableRedPoint =
      Clock::Now() - lastAwardTimeNum > (hasSpins ? 5 * kTicksPerMinute : Clock::kTicksPerDay);
}

}  // namespace data
