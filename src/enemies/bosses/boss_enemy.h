// An enemy with health segments, who follows a path and is the player's current boss. He stays where he is
// for a while, invincible, after each blow that he strikes and each segment that he loses.
#pragma once

#include <vector>

#include "enemies/enemy.h"

namespace enemies {

class BossEnemy : public Enemy {
 public:
  // ---- From the template; times are seconds
  float attackStayTm = 0;
  float attackProvactionWaitTm = 0;  // between two taunts of the attack stay
  float setPlayerHurtStayTm = 0;     // how long a blow holds the player
  float hurtStayTm = 0;
  float hurtProvactionWaitTm = 0;
  float shieldAddSpeed = 0;  // the share of the full shield that comes back in each second of a stay
  float hpDropHurt = 1;      // one segment's share of the full health; above 0

  // The violent mode and its factors.
  bool isVoilent = false;
  float violentSpeedAdd = 1;
  float voilentHurtTmReduce = 1;
  float violentDamageAdd = 1;

  float lastHurtHp = 0;          // his health at the last hurt stay
  std::vector<float> hpSegment;  // the thresholds, falling

  void SpawnInit(battle::EnemyClass& enemyClass) override;
  void SetHpSegment();
  virtual void PlayerSetEnemyStop() {}  // one of his attacks strikes, in reach or not

 protected:
  float curAttackStayTm = 0;
  float curAttackProvactionWaitTm = 0;
  float curHurtStayTm = 0;
  float curhurtProvactionWaitTm = 0;
};

}  // namespace enemies
