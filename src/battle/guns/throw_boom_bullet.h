// The hand that throws the alarm bomb or crushes the ice crystal. Showing it plays the throw, during which
// nothing can hurt the player; then it hides and he draws his gun again.
#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/object.h"

namespace battle {

class ThrowBoomBullet : public engine::Component {
 public:
  bool isIceCreat = false;
  engine::Ref<engine::Object> boomBulletTf;  // what it holds

  const char* StateName() const { return isIceCreat ? "IceCreat" : "ThrowBullet"; }

  static void SetCreatBoomBullet();
  static void SetFrozenEnemy();
  void SetOver();

 private:
  void OnCreate() override { curAnimator = object().Get<engine::StateMachine>(); }
  void OnEnable() override;
  void OnUpdate() override;

  engine::Ref<engine::StateMachine> curAnimator;
  bool isCreatbullet = false;  // it has let go
  bool isPlayBtnAudioClip = false;
};

}  // namespace battle
