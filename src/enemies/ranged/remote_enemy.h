// The spitter and the barrel thrower. Each walks to its spot and attacks from there, taunting in between.
#pragma once

#include "enemies/nav_enemy.h"

namespace enemies {

class RemoteEnemy : public NavEnemy {
 public:
  float provactionCd = 3;  // seconds between taunts

  RemoteEnemy();
  void SpawnInit(battle::EnemyClass& enemyClass) override;
  void CheckHurtType(const battle::AttackParam& ap);

 private:
  void Act() override;
  void ChooseTarget() override { target = remoteEnemyTarget; }
  void CheckIsArriveGoal() override;
  float GoalRadius() const override { return 0.1f; }
  void CheckAttack() override;
  void ReactToHit(const battle::AttackParam& ap) override;
  engine::Vec3 VictimPosition() const;

  Part remoteEnemyTarget;  // its spot
  float curProvactionCd = 0;
};

}  // namespace enemies
