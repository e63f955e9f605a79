/*
 * Decides after each frame's updates whether the boss walks his route or stands. In `Move` his
 * tween plays; otherwise it pauses and he turns to the player, unless he is frozen, dying or still
 * making his entrance.
 */
#include "enemies/bosses/boss_march.h"

#include "battle/flow/player.h"
#include "engine/core/time.h"

namespace enemies {

using namespace engine;

void BossMarch::OnStart() {
  boss = object().Get<BossEnemy>();
  boss->ChangerEnemyState(EnemyState::出场);
}

void BossMarch::OnLateUpdate() {
  if (std::exchange(boss->isStopDoEvent, false)) boss->SetMoveToNext();

  const bool isAble = !boss->isBeForzen && !boss->isWillDead && boss->curState != EnemyState::出场;
  if (isAble && boss->curRoleMoveState == RoleMoveState::Move) {
    boss->moveTween.Play();
    if (boss->curState == EnemyState::待机 && boss->moveTween.IsAlive())
      boss->ChangerEnemyState(EnemyState::行走);
    return;
  }
  boss->moveTween.Pause();
  if (!isAble) return;
  constexpr float kTurnRate = 5;  // a second
  const Quat atPlayer = LookRotation(Flat(battle::Player::instance->Position() - boss->Position()));
  // A 0.02 second frame closes a tenth of the remaining turn.
  object().SetRotation(Slerp(object().Rotation(), atPlayer, kTurnRate * Time::Delta()));
}

}  // namespace enemies
