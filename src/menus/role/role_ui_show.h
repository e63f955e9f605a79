// Makes the hero of the menus look about or twirl his gun every few seconds.
#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/object.h"

namespace menus {

class RoleUIShow : public engine::Component {
 public:
  enum class RoleState { Idel, LeftAndRightLook, RotateGun };

  engine::Ref<engine::StateMachine> roleAnimi;
  RoleState myState = RoleState::Idel;

  void AnimatorPlay();
  void WaitTimePlayAnim() { Start(WaitTime()); }
  void StopPlay() { myState = RoleState::Idel; }

 private:
  void OnUpdate() override;
  engine::Routine WaitTime();

  bool isChangeState = true;  // a new wait is due
};

}  // namespace menus
