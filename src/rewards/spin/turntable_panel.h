// The lucky spin board: a highlight hops round a ring of slots and stops on the prize. The wheel is a
// second page of the same panel.
#pragma once

#include <string>
#include <vector>

#include "data/player_records.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"
#include "rewards/spin/turntable_event.h"

namespace rewards {

class TurntablePanel : public framework::BackKeyPanel {
 public:
  struct SipnReward {
    int id = 0;           // its place in the ring, from 1
    int probability = 0;  // percent
    data::AwardType rType = data::AwardType::None;
    int RewardNum = 0;
    int awardImgId = 0;
    std::string awardName;
    engine::Ref<engine::Object> trueReward;  // where the highlight sits
    engine::Ref<engine::Text> awardNum;
  };

  static constexpr int kSlots = 14;

  engine::Ref<engine::Object> backBtn, freeGetBtn, videoGetBtn;
  engine::Ref<engine::Text> textModel, freeNum;
  engine::Ref<engine::Object> freeObj, diamondObj;  // how the next spin is paid for
  engine::Ref<engine::Object> truePoint;            // the highlight
  engine::Ref<TurntableEvent> wheel;
  std::vector<SipnReward> rewards;
  int payDiamond = 0;
  int getRewardId = 0;

  bool IsIdle() const { return isStartSnip && !wheel->IsTurning(); }

  void InitPanel();
  void SetFreeGet();
  void SetVideoGet();
  void SetSinp();
  void SetPro();
  engine::Routine SetStartSipn(int count);  // full laps before the last
  static void ShowMoneyLack();
  void Failue();
  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void SetIdle(bool isIdle);
  engine::Routine StopOn(const SipnReward& slot);
  void FinishSpin();
  void PayOut(const SipnReward& slot);
  void PayOwedSpins();  // of a game that ended in mid-spin

  bool isStartSnip = true;  // no spin runs and no video is awaited
  engine::RoutineHandle spin;
};

}  // namespace rewards
