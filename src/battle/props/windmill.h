// Blades on a pillar. A shot sets them spinning; they run down, and must cool before the next use.
#pragma once

#include "battle/props/trap_prop.h"
#include "engine/scene/object.h"

namespace battle {

class Windmill : public TrapProp {
 public:
  using Part = engine::Ref<engine::Object>;

  Part Shanye;                // the blades, with their capsule colliders
  Part materRed, matergreen;  // the pillar's lamp: busy, and ready
  float time = 0;             // full speed lasts one second less than this
  float WindDamage = 0;
  float WindCD = 0;  // seconds of cooling

  bool IsCdIng = false;
  bool isStopRotate = false;  // running down

  void SetRotate();  // it was shot

 private:
  static constexpr float kFullSpeed = -20;

  void OnCreate() override { _WindCD = WindCD; }
  void OnUpdate() override;

  void RunDown();
  void Cool();
  void SetBladesCutting(bool isCutting);
  void ShowReady(bool isReady);

  float _WindCD = 5;
  float _rotateAngle = kFullSpeed;  // degrees a step
};

// On the blades.
class Fengchedao : public engine::Component {
 public:
  engine::Ref<Windmill> fengche;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
