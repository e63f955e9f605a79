// A walker or a hostile dog: it goes for the player or the hostage and claws at them. Its arms, legs and
// helmet can be shot off, and electricity blows it apart.
#pragma once

#include "enemies/nav_enemy.h"
#include "engine/physics/collider.h"

namespace enemies {

class NormalEnemy : public NavEnemy {
 public:
  struct Limb {
    Part Tf;  // its mesh
    std::vector<engine::Ref<engine::Collider>> colliders;
    Part brokenBlood;  // shown at the stump
    Part weapon;
  };

  // ---- From the template
  Limb leftArm, rightArm, leftLeg, rightLeg;
  Part helmetTf;
  engine::Template limbBreakPrefab;

  float helmetHp = 0;

  void SpawnInit(battle::EnemyClass& entry) override;
  void SetDeadType(const battle::AttackParam& ap) override;
  void CheckHurtType(const battle::AttackParam& ap);
  void ChcekHurtEnemySite(const battle::AttackParam& ap);
  void canhaiBaozha();  // bursts into remains

 private:
  void Act() override;
  void ChooseTarget() override;
  void CheckIsArriveGoal() override;
  float GoalRadius() const override { return attackRadius; }
  void CheckAttack() override;

  bool TakeDamage(battle::AttackParam& ap) override;
  void ReactToHit(const battle::AttackParam& ap) override;
  void Kill(const battle::AttackParam& ap) override;
  void EndElectricDeath(const battle::AttackParam& ap) override;
  void ShowWound(battle::AttackParam& ap) override;
  void SurviveTrap(battle::PropType trap) override;
  void EndTrapDeath() override;
  engine::Routine PropHurtEnemy();

  bool IsFat() const { return curMonsterId == MonsterId::胖普通怪; }
  bool IsDog() const { return monsterType == EnemyType::BadDog; }
  const Limb* SpentLimb(battle::EnemySite site) const;  // when it is still attached with no health left
  void LoseLimb(const Limb& limb, const battle::AttackParam& ap);
  void Hurt(int variant);
};

}  // namespace enemies
