/*
 * Stops an enemy that enters the trigger and puts him in the chosen state, unless he is already in
 * it or about to die.
 */
#include "battle/route/enemy_marks.h"

#include "enemies/enemy.h"
#include "engine/physics/collider.h"

namespace battle {

void SetEnemyStopToDoSomething::OnTriggerEnter(engine::Collider& other) {
  auto* enemy = other.object().Get<enemies::Enemy>();
  if (isOntrigger || !enemy || enemy->curState == enemyState || enemy->isWillDead) return;
  enemy->isStopToDoSomething = true;
  enemy->curComeStateI = enemyComeStateI;
  enemy->ChangerEnemyState(enemyState);
  enemy->SetEnemyStop(true);
  // Last, so he can be hurt whatever the state change did to this flag.
  enemy->isInvincible = false;
}

}  // namespace battle
