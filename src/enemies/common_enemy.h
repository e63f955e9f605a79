// What walkers, spitters and crawlers share: the course of a hit, the electric chain and the traps.
#pragma once

#include "enemies/enemy.h"

namespace enemies {

class CommonEnemy : public Enemy {
 public:
  bool IsPlayPropHurt = false;  // the windmill's spurts of blood are running

  // The chain, `TakeDamage`, `Kill` or `ReactToHit`, the hit mark, and last `ShowWound`.
  void ReceiveAttack(battle::AttackParam& ap) override;
  void ReceivePropAttack(battle::PropAttackParam& pap) override;

  // Shatters when frozen; otherwise `ChooseDeath` and the dying clip.
  void SetDeadType(const battle::AttackParam& ap) override;

 protected:
  // The kind's own step, while the battle runs and it is not locked on. `animaInfo` is fresh and
  // `UpdateInterruptTM` has run.
  virtual void Act() = 0;

  virtual bool TakeDamage(battle::AttackParam& ap);  // true when it kills, as any hit on the lock-on target
  virtual void ReactToHit(const battle::AttackParam& ap) = 0;  // one that it survives
  virtual void Kill(const battle::AttackParam& ap);            // the electric gun shakes it first
  virtual void ChooseDeath(const battle::AttackParam& ap);     // sets `curDeadI` by the gun
  virtual void EndElectricDeath(const battle::AttackParam& ap) { SetDeadType(ap); }
  virtual void ShowWound(battle::AttackParam& ap) { Enemy::ReceiveAttack(ap); }

  virtual void SurviveTrap(battle::PropType trap);
  virtual void EndTrapDeath() { ChangerEnemyState(EnemyState::销毁); }

  void Electrify();  // sparks and the shake
  static bool IsElectric(const battle::AttackParam& ap);

  // A spurt each step, from the first, instead of one each 0.1 s.
  void SpurtEveryStep() { spurtInterval = PropShakeIntervalTime = 0; }

 private:
  static constexpr float kSpurtSeconds = 2;

  void OnUpdate() final;
  void UpdateSpurts();
  void SpreadChain(battle::AttackParam& ap);

  engine::Routine ShakeEnemyElectric(engine::Ref<Enemy> next, battle::AttackParam ap);
  engine::Routine ShakeBeforeDead(float cd, battle::AttackParam ap);
  engine::Routine propKillenemy();

  float propShake = kSpurtSeconds;     // left of the spurts
  float spurtInterval = 0.1f;          // seconds between two
  float PropShakeIntervalTime = 0.1f;  // seconds to the next
};

}  // namespace enemies
