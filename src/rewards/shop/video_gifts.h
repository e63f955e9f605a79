// Currency for watching a rewarded video.
#pragma once

#include "framework/panels/back_key.h"

namespace rewards {

// The level choice's page, which has no limit of its own.
class VideoAwardPage : public framework::BackKeyPanel {
 public:
  static constexpr int kDiamonds = 10;

  void SetWatchVideoGetAward();
  static void SuccedCallBack();
  void SetBack() override { object().SetActive(false); }
};

// The shop's two entries. Each takes five presses, and then rests for a day from its latest press.
class WatchVideoGetGift : public engine::Component {
 public:
  static constexpr int kDiamondEntry = 1, kGoldEntry = 2;
  static constexpr int kVideosADay = 5;

  engine::Ref<engine::Object> shadow1, shadow2;  // the grey covers of the diamond and the gold entry

  void WatchVideo(int index);
  void JudgeTimeSurpassOneDay();
  void ClearData();

 private:
  struct Entry;
  static const Entry kEntries[2];

  void OnStart() override;
  void OnUpdate() override;
  void SetGreyedOut(const Entry& entry, bool isGrey);
  void Reopen(const Entry& entry);

  int diamondNum = 0, goldNum = 0;  // the stored counts as of the latest press
};

}  // namespace rewards
