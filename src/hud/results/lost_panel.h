// Closes a lost level: shows the score, advertises the discounted gun, and leads to the menus.
#pragma once

#include "engine/ui/image.h"
#include "hud/results/result_panel.h"

namespace hud {

class LostPanel : public ResultPanel {
 public:
  LostPanel() : ResultPanel(framework::EnumUIType::LostPanel) {}

  Part upgradeBtn, gunsBtn;  // to the gun store; the second opens it on the discounted gun
  Part lost;                 // the banner
  engine::Vec3 posLost{0};   // where it lands
  engine::Ref<engine::Image> gun;
  Label price;
  bool isJumpRoleUpadte = false;  // the way out leads to the gun store

  void OnButtonClick(engine::Object& go);
  void SetUpgrade();
  void SetShop();
  static void SetADPos();
  engine::Routine WaitShowStar();  // stamps the banner down

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OpenNextPanel() override;
  void ShowWaysOut() const;  // a grown hero has only the way back
};

}  // namespace hud
