// A view of what the hero has at one level and at the next, with a model to turn by dragging. Its upgrade
// button checks the cost and plays an effect, but takes nothing and raises nothing.
#pragma once

#include "framework/panels/event_trigger_listener.h"
#include "framework/widgets/click_delay.h"
#include "menus/views/side_view.h"

namespace menus {

class Roleupgrade : public SideView {
 public:
  int curRoleLV = 1;  // the level shown
  engine::Ref<engine::Object> upgradeBtn, efectGameobj, role;
  engine::Ref<engine::Object> upInfo;          // the next level's column
  engine::Ref<engine::Object> bloodBG;         // marks a health above 3
  engine::Ref<engine::Object> skill1, skill2;  // locks on the machine gun and on the recovery
  engine::Ref<engine::Text> beforLife, beforM134, beforRecover, upLife, upM134, upRecover;
  engine::Ref<framework::SlideEventTrigger> slideEventTrigger;
  CostLabel cost;

  void SetRoleInit();
  void SetRoleUpgrade();
  void OnButtonClick(engine::Object& go);
  void OnClickMoveX(float coefficient);
  void OnClickMoveY(float /*coefficient*/) {}

 private:
  void OnEnable() override;
  void OnStart() override;

  void ShowMachineGun();
  void ShowRecovery();
  engine::Routine WaitForTiem();

  framework::ClickDelay upgradeDelay;
};

}  // namespace menus
