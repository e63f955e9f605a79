/*
 * Pays currency for rewarded videos: one page with a fixed prize, and two shop entries that share
 * their code through a table of store keys and member pointers. A press on an entry reads its
 * stored count, renews its stamp and saves the raised count before it asks for the video. The
 * update covers an entry at five presses and reopens it once the day test on its stamp passes.
 */
#include "rewards/shop/video_gifts.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/store.h"
#include "rewards/awards/prize.h"
#include "rewards/tasks/task_manager.h"

namespace rewards {

using namespace engine;
using data::ItemIdEnum, data::PlayerState;

constexpr int kShopVideoPosition = -9;

void VideoAwardPage::SetWatchVideoGetAward() { data::WatchVideo(*this, SuccedCallBack); }

void VideoAwardPage::SuccedCallBack() {
  CountTask(TaskAwrdType::WatchVideoNum);
  Prize::Diamonds(kDiamonds).Give();
}

struct WatchVideoGetGift::Entry {
  const char *countKey, *stampKey, *greyKey;
  int WatchVideoGetGift::*count;
  Ref<Object> WatchVideoGetGift::*cover;
  Prize prize;  // but for the amount, which is the item's
  ItemIdEnum item;
};

const WatchVideoGetGift::Entry WatchVideoGetGift::kEntries[] = {
    {"WatchVideoAwardDiamond", "DiamondTime", "DiamondShadow", &WatchVideoGetGift::diamondNum,
     &WatchVideoGetGift::shadow1, Prize::Diamonds(0, kFewDiamonds), ItemIdEnum::ShopVideoZuanShi},
    {"WatchVideoAwardGold", "GoldTime", "GoleShadow", &WatchVideoGetGift::goldNum,
     &WatchVideoGetGift::shadow2, Prize::Gold(0, kLittleGold), ItemIdEnum::ShopVideoJinBi},
};

void WatchVideoGetGift::OnStart() {
  // The counts in memory start at 0 and are not read back until a press, so after a restart the
  // cover comes from its own stored flag.
  for (const Entry& entry : kEntries) SetGreyedOut(entry, Store::GetInt(entry.greyKey) == 1);
}

void WatchVideoGetGift::OnUpdate() {
  // This runs before the loop, so an entry reopened here has a count of 0 and is not covered again
  // in the same step.
  JudgeTimeSurpassOneDay();
  for (const Entry& entry : kEntries) {
    if (this->*entry.count >= kVideosADay) SetGreyedOut(entry, true);
  }
}

void WatchVideoGetGift::JudgeTimeSurpassOneDay() {
  for (const Entry& entry : kEntries) {
    std::string stamp = Store::GetString(entry.stampKey);
    if (data::SettleStamp(stamp, data::kAllowanceLead)) Store::SetString(entry.stampKey, stamp);
    if (data::DataManager::JudgeTimeIsMoreOneDay(stamp)) Reopen(entry);
  }
}

void WatchVideoGetGift::ClearData() {
  for (const Entry& entry : kEntries) {
    Store::SetString(entry.stampKey, "0");
    Reopen(entry);
  }
}

void WatchVideoGetGift::Reopen(const Entry& entry) {
  Store::SetInt(entry.countKey, this->*entry.count = 0);
  SetGreyedOut(entry, false);
}

void WatchVideoGetGift::SetGreyedOut(const Entry& entry, bool isGrey) {
  (this->*entry.cover)->SetActive(isGrey);
  Store::SetInt(entry.greyKey, isGrey);
}

void WatchVideoGetGift::WatchVideo(int index) {
  if (index != kDiamondEntry && index != kGoldEntry) return;
  // Entries are numbered from 1, so index 2 picks kEntries[1].
  const Entry& entry = kEntries[index - kDiamondEntry];
  int& count = this->*entry.count = Store::GetInt(entry.countKey);
  Store::SetString(entry.stampKey, data::UseStamp(Store::GetString(entry.stampKey)));
  if (count >= kVideosADay) return;
  // The press is counted before the video is asked for: the fifth turns 4 into 5, and the sixth
  // stops at the line above.
  Store::SetInt(entry.countKey, ++count);

  // A copy, so the table keeps its amount of 0; the callback holds its own copy too, as it can
  // outlive this call.
  Prize prize = entry.prize;
  prize.amount = PlayerState().ReturnGetShopNum(entry.item);
  data::WatchVideoAt(kShopVideoPosition, *this, [prize] { prize.Give(); });
}

}  // namespace rewards
