// An enemy that walks over the navigation mesh to a target and stands there: its entrance, steering,
// knock-back, patrol and its pause for the alarm bomb.
#pragma once

#include "enemies/common_enemy.h"
#include "engine/navigation/nav_agent.h"

namespace enemies {

class NavEnemy : public CommonEnemy {
 public:
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::NavObstacle> obstacle;  // on instead of the agent while it stands
  Part target;

  bool isStayForFirebalBoom = false;      // it pauses, having heard the alarm bomb
  bool ISArrivalAtGoalChangeTar = false;  // it waits at a patrol point
  float waithdhdhdh = 0;                  // seconds left of that wait
  bool isForceMove = false;               // it is being knocked back
  float forceSpeed = 0;                   // metres a second

  // The common spawn, `SetEnemytarget` and the entrance.
  void SpawnInit(battle::EnemyClass& entry) override;

  // A patrol point, the alarm bomb, or else `ChooseTarget`.
  void SetEnemytarget() override;

  void SetBeLock(bool isLock) override;
  void SetEnemyStop(bool isStop) override;
  void SetEnemySlowly(bool isSlow) override;
  void SetMoveSpeed(float speed) override;
  void ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer) override;
  void HurtOverDoThing() override;

  void SetEnemyAddForce();
  void CheckTrunAround();

 protected:
  void Act() override;

  virtual void ChooseTarget() = 0;       // in the normal and the hostage mode
  virtual void CheckIsArriveGoal() = 0;  // calls `Arrive`
  virtual float GoalRadius() const = 0;  // metres: farther from `target` after a hurt, it walks again

  // Only while it stands at its goal, does not patrol, is not frozen, and no alarm bomb rings.
  virtual void CheckAttack() = 0;

  float DistanceToTarget() const;  // endless without one
  void Arrive();
  void LeaveGoal();  // if it stands there

  // Sets `curHurtI`: a flinch for pistols and machine guns, a stagger and a knock-back for the others.
  void ChooseBodyHurt(const battle::AttackParam& ap);

 private:
  void SetWalking(bool isWalking);
  void Enter(const battle::EnemyClass& entry);
  void WakeUp();
  engine::Routine ChargeAfterRoar();
  void HearAlarmBomb();
  void Steer();
};

}  // namespace enemies
