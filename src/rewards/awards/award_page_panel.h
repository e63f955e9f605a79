// The pop-up through which rewards outside the battle are paid. It shows, credits and saves what the
// player state's hand-off fields say while it opens.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"
#include "rewards/awards/prize.h"

namespace rewards {

class AwardPagePanel : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Text> titleText, awardText;
  engine::Ref<engine::Image> awardImg;
  engine::Ref<engine::Object> goldAndDiamond, sorry;  // shown in place of the picture
  engine::Ref<engine::Object> doneBtn;
  engine::Ref<engine::Object> light1, light2;
  std::vector<engine::Sprite> awardsp, gunsprite;  // by `gunsp`
  engine::Sprite exp, DoubleExpImg;

  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowAward();
  void Show(const engine::Sprite& picture, const std::string& line);
  void ShowGun(const engine::Sprite& picture);
};

}  // namespace rewards
