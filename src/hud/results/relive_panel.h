// Offers a revive, for a video or for diamonds, until its countdown gives way to the lost panel.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace hud {

class RelivePanel : public engine::Component {
 public:
  engine::Ref<engine::Object> watchVideo, payDiamond, back;
  engine::Sprite spentVideoImg;  // the video button's look once the day's revives by video are used
  engine::Ref<engine::Image> cuntDown;
  std::vector<engine::Sprite> cuntDownNums;  // 0 to 9
  int payDaimondNum = 0;                     // the price

  void OnButtonClick(engine::Object& go);
  void SetWatchVideo();
  static void SuccedCallBack();
  void SetPayDiamond() const;
  static void SetBack();
  static void SetADPos();

  void ShowcCuntDown(int mtime) { Start(WaitShowcCuntDown(mtime)); }
  engine::Routine WaitShowcCuntDown(int mtime);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace hud
