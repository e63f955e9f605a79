// The banner of a head-kill streak. The streak ends when no head kill follows in time, or with a hurt.
#pragma once

#include "engine/scene/object.h"
#include "framework/widgets/digit_row.h"

namespace hud {

class ShowHeadKillImg : public engine::Component {
 public:
  engine::Ref<engine::Object> headKilliMg;
  engine::Vec3 headKillMgScale{1}, headKillMgRotate{0};  // the picture's pop and spin
  float doScaleTime = 0, doRotateTime = 0;
  engine::Ref<engine::Object> killNumberObjTranPra;  // holds the count
  framework::DigitRow killNumbers;
  engine::Vec3 killNumScale{1};  // the count's pop
  float killNumScaleTime = 0;
  float durationTime = 0;  // seconds

  void ShowHeadKillMgDoThisng();
  void SetShowKillNum(int count, const framework::DigitSprites& digits);
  void SetBackHeadKillMg();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  engine::Routine SpinPicture();
  engine::Routine PopCount();

  engine::Vec3 curHeadKillMgRotate{0}, curkillNumScale{1};  // at rest
  float lastTimer = 0;                                      // seconds since the last head kill
  bool isCanBack = false;  // an animation has finished, so a hurt may end the streak
};

}  // namespace hud
