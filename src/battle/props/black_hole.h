// The alarm bomb. It flies off along the view, draws the enemies while its fuse burns, and blows up.
#pragma once

#include "battle/flow/level_manager.h"
#include "engine/scene/template.h"

namespace battle {

class BlackHole : public engine::Component {
 public:
  static inline engine::Ref<BlackHole> Instance;  // the last one made

  float attractRadius = 0;  // metres that the blast reaches
  float delayBoomTm = 0;    // the fuse, in seconds
  float throwForce = 0;     // newton seconds
  engine::Template boomEffectObj;
  engine::Ref<engine::Object> fireBall;  // the model
  float shakeNowStrength = 0;            // the camera's shake at the blast
  float nowAttenuation = 0;
  float nowMinStrehgth = 0;
  float durtion = 0;

  void Fly();
  void SetBoom();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  engine::Routine EndInSlowMotion();

  CombatMode oldCm = CombatMode::普通模式;
};

}  // namespace battle
