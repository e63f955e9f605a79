/*
 * Strikes each living enemy within a radius with one attack, sized by the kind of enemy.
 */
#include "battle/props/blast.h"

#include "battle/flow/level_manager.h"
#include "enemies/enemy.h"

namespace battle {
namespace {

float BlastDamage(const enemies::Enemy& enemy) {
  // A boss with 1000 HP is dealt 200; this test comes first, whatever its monster id.
  if (enemy.isBoss) return enemy.HP * 0.2f;
  return enemy.curMonsterId == enemies::MonsterId::胖普通怪 ? enemy.HP * 0.5f : kKillingDamage;
}

}  // namespace

void BlastEnemies(engine::Vec3 centre, float radius, data::GameGunType gunType) {
  const LevelManager::EnemyList listed = LevelManager::instance->LevelEnemys;  // kills shorten the list
  for (const auto& enemy : listed) {
    // An enemy exactly at the radius is struck.
    if (!enemy || enemy->isDead || engine::Distance(enemy->Position(), centre) > radius) continue;
    AttackParam ap{.gunType = gunType, .damage = BlastDamage(*enemy), .isSpecialDead = true};
    enemy->ReceiveAttack(ap);
  }
}

}  // namespace battle
