/*
 * Finds the enemy behind a collider and deals trap damage to him. The two steps are separate, so a
 * trap can add its own condition before the enemy is marked as struck.
 */
#include "battle/props/trap_prop.h"

#include "data/const_data.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"

namespace battle {

enemies::Enemy* UnstruckEnemy(const engine::Collider& collider) {
  const engine::Object& part = collider.object();
  if (part.layer != data::ConstData::EnemyLayer || part.tag != kTrapTargetTag) return nullptr;
  auto* enemy = part.GetInParents<enemies::Enemy>();
  return enemy && !enemy->ISReceivePropDamage ? enemy : nullptr;
}

void StrikeWithTrap(enemies::Enemy& enemy, PropType trap, float damage) {
  // The mark sits on the enemy, not on the trap, so a strike by one trap also shields him from
  // others until it is cleared.
  enemy.ISReceivePropDamage = true;
  PropAttackParam propAp{._propType = trap, ._damage = damage, ._shieldDamage = damage};
  enemy.ReceivePropAttack(propAp);
}

}  // namespace battle
