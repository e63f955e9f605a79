// The hostage, whom the enemies go for instead of the player, and the trigger that brings her out.
#pragma once

#include "battle/attack_param.h"
#include "engine/scene/object.h"

namespace engine {
class StateMachine;
}

namespace battle {

class Hostage : public engine::Component {
 public:
  static inline engine::Ref<Hostage> Instance;

  float HP = 0;
  float curHp = 0;
  bool isDead = false;
  engine::Ref<engine::StateMachine> curAnimator;

  engine::Object& curTransform() const { return object(); }

  void ReceiveAttack(const AttackParam& ap);
  void SetRelive();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

class HostageCreatCollider : public engine::Component {
 public:
  engine::Ref<engine::Object> hostageCreatPoint;
  bool isOntrigger = false;  // it has created her

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
