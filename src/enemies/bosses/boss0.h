// The strongman: he attacks whenever the player is in reach, and taunts through his stays.
#pragma once

#include "enemies/bosses/boss_enemy.h"

namespace enemies {

class Boss0 : public BossEnemy {
 public:
  void ReceiveAttack(battle::AttackParam& ap) override;
  void PlayerSetEnemyStop() override;
  void SetHurtType();

 private:
  void OnUpdate() override;
  void Act();
  void PassStay(float& stayTm, float& tauntTm, float tauntInterval);
  void SetAddShield();
  void SetBossAttack();
  void SetBossAttackOver();
  void SetBossHurt();
  void SetBossHurtOver();
  void Interrupt();
  void Resume();
  bool StandsIdle() const;
  bool HasLostSegment() const;

  bool isStopDoAttack = false;  // an attack, or the stay after it, is under way
  double lastShieldTm = 0;      // game time
};

}  // namespace enemies
