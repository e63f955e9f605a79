// The dog ally. Let out of a crate, it runs to an enemy, barks and blows up.
#pragma once

#include "enemies/role_base.h"
#include "engine/animation/state_machine.h"
#include "engine/navigation/nav_agent.h"

namespace enemies {

class GoodDog : public RoleBase {
 public:
  enum class DogState { Idle, Run, Attack, Dead, Provaction, Come };  // named as the animation's states

  engine::Ref<engine::Object> target;  // the enemy that it runs to
  DogState curDogState = DogState::Idle;
  bool isCanMoveToTarget = false;  // it has arrived, and hunts
  float boomRadius = 0;            // metres

  // `stayTm` is how many seconds, in all, it waits for a target before it leaves.
  void SetInit(int hp, float moveSpeed, float stayTm, float boomR);
  void SetAnimation(DogState state);
  void GetTarget();
  void SetDamageToEnemy();  // the blast
  void SetDead() { object().SetActive(false); }

  void ReceiveAttack(battle::AttackParam& ap) override;
  bool isNameWithCurStateStype() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void WaitForTarget();
  void Hunt();
  void Halt(DogState state);

  engine::Ref<engine::StateMachine> curAnimator;
  engine::Ref<engine::NavAgent> agent;
  bool stayForDead = false;  // it has lost its target
  float curStayTm = 0;
};

}  // namespace enemies
