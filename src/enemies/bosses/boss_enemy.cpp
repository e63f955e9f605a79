/*
 * Makes a spawned boss the player's current one and derives his health thresholds from `HP`.
 */
#include "enemies/bosses/boss_enemy.h"

#include "battle/flow/player.h"

namespace enemies {

void BossEnemy::SpawnInit(battle::EnemyClass& enemyClass) {
  Enemy::SpawnInit(enemyClass);
  battle::Player::instance->curBoss = this;
  lastHurtHp = HP;
  SetHpSegment();
}

void BossEnemy::SetHpSegment() {
  hpSegment.clear();
  // A share of 0.25 of 1000 health gives 750, 500, 250 and 0.
  const int count = static_cast<int>(1 / hpDropHurt);
  for (int lost = 1; lost <= count; ++lost)
    hpSegment.push_back(HP * (1 - static_cast<float>(lost) * hpDropHurt));
}

}  // namespace enemies
