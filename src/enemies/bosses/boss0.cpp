/*
 * Drives a boss through an attack hold and a hurt hold, in which he stops, taunts and regains
 * shield. `Interrupt` saves his state and stops him, and `Resume` undoes both once the hold's
 * timer has run out and he stands idle. The timer of the attack stay is set by
 * `PlayerSetEnemyStop`, when the blow is struck, and not when the attack begins. Damage is refused
 * while `isInvincible` is set, which both holds clear at their end.
 */
#include "enemies/bosses/boss0.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/player.h"
#include "engine/animation/state_machine.h"
#include "engine/core/time.h"

namespace enemies {

using namespace battle;
using namespace engine;

void Boss0::ReceiveAttack(AttackParam& ap) {
  if (isDead || isInvincible || curState == EnemyState::出场) return;
  if (!isWillDead) {
    if (SurvivesHit(ap) && HasLostSegment()) {
      lastHurtHp = curHp;
      SetHurtType();
    }
    BattleScreen::current->SetBossBlood(HP, curHp);
    BattleScreen::current->SetCrossPointActive(true);
  }
  Enemy::ReceiveAttack(ap);
}

bool Boss0::HasLostSegment() const {
  // Reaching a limit exactly counts as losing it. `lastHurtHp` then moves down to the present
  // health, so the same limit does not count twice, and one hit across two limits brings one hurt
  // stay.
  return std::ranges::any_of(hpSegment, [this](float limit) { return lastHurtHp > limit && limit >= curHp; });
}

void Boss0::SetHurtType() {
  curHurtI = 0;
  SetBossHurt();
}

void Boss0::PlayerSetEnemyStop() {
  isInvincible = true;
  curAttackStayTm = attackStayTm;
  curAttackProvactionWaitTm = attackProvactionWaitTm;
  Player::instance->SetPlayerHurtStop(setPlayerHurtStayTm);
}

// As every other kind, he stands still while locked on: the lock-on must not let him strike and stun the
// player.
void Boss0::OnUpdate() {
  if (isLocked || !IsGameState(GameState::GameRun)) return;
  UpdateInterruptTM();
  if (curState != EnemyState::出场) Act();
  animaInfo = animator->CurrentState();
}

void Boss0::Act() {
  const bool isInReach = Distance(Position(), Player::instance->Position()) < attackRadius;
  // Asking for `Move` keeps a new attack from starting while a hold has him stopped.
  if (isInReach && curRoleMoveState == RoleMoveState::Move) SetBossAttack();

  if (curAttackStayTm > 0) {
    PassStay(curAttackStayTm, curAttackProvactionWaitTm, attackProvactionWaitTm);
  } else if (isStopDoAttack && StandsIdle()) {
    SetBossAttackOver();
  }
  if (curHurtStayTm > 0) {
    PassStay(curHurtStayTm, curhurtProvactionWaitTm, hurtProvactionWaitTm);
  } else if (isInHurt && StandsIdle()) {
    SetBossHurtOver();
  }
}

// A taunt still playing when a timer runs out delays the end of the hold until he is back in idle.
bool Boss0::StandsIdle() const {
  return curRoleMoveState == RoleMoveState::Stop && curState == EnemyState::待机;
}

void Boss0::PassStay(float& stayTm, float& tauntTm, float tauntInterval) {
  stayTm -= Time::Delta();
  if (tauntTm > 0) {
    tauntTm -= Time::Delta();
  } else if (curState == EnemyState::待机) {
    tauntTm = tauntInterval;
    ChangerEnemyState(EnemyState::挑衅);
  }
  SetAddShield();
}

void Boss0::SetAddShield() {
  // Both stays share `lastShieldTm`, so running together they do not double the gain. With a full
  // shield of 200 and a speed of 0.1, 20 comes back a second, and 190 rises to 200.
  if (Time::Now() - lastShieldTm < 1) return;
  if (curShieldNum <= ShieldNum)
    curShieldNum = std::min(ShieldNum, curShieldNum + ShieldNum * shieldAddSpeed);
  lastShieldTm = Time::Now();
}

void Boss0::Interrupt() {
  stopBeforeState = curState;
  if (!isStopDoEvent) SetRoleStopMove(RoleMoveState::Stop);
}

void Boss0::Resume() {
  if (!isStopDoEvent) SetRoleStopMove(RoleMoveState::Move);
  ChangerEnemyState(stopBeforeState);
}

void Boss0::SetBossAttack() {
  isStopDoAttack = true;
  Interrupt();
  ChangerEnemyState(EnemyState::攻击);
}

void Boss0::SetBossAttackOver() {
  isStopDoAttack = false;
  if (isStopDoEvent || !isInHurt) Resume();
  isInvincible = false;
}

void Boss0::SetBossHurt() {
  curHurtStayTm = hurtStayTm * (isVoilent ? voilentHurtTmReduce : 1);
  isInHurt = true;
  // An attack under way has already stopped him and saved his state. Interrupting again would save
  // the attack state, and `Resume` would send him back into it.
  if (!std::exchange(isStopDoAttack, false)) Interrupt();
  ChangerEnemyState(EnemyState::受伤);
  isInvincible = true;
}

void Boss0::SetBossHurtOver() {
  isInHurt = false;
  Resume();
  isInvincible = false;
}

}  // namespace enemies
