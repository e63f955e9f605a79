// The bar across the bottom of a gun view: on to the level choice, or a video for diamonds.
#pragma once

#include "engine/scene/object.h"

namespace menus {

class UnderframePanel : public engine::Component {
 public:
  engine::Ref<engine::Object> playBtn, videoBtn;
  engine::Ref<engine::Object> gdBtn;  // another game of the publisher's, shown once one has loaded

  void OnButtonClick(engine::Object& go);
  static void SetStartGame();
  void SetVideo();
  static void SuccedCallBack();
  static engine::Routine WaitForTimeClossTextPanel();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace menus
