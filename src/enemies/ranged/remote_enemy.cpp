/*
 * Walks a ranged enemy to its spot and lets it attack from there. Outside the alarm mode, target
 * is where it stands and VictimPosition is whom it faces, so the two must not be mixed up.
 */
#include "enemies/ranged/remote_enemy.h"

#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace enemies {

using namespace battle;
using namespace engine;

namespace {

constexpr float kSpotRadius = 0.5f;  // metres

}  // namespace

RemoteEnemy::RemoteEnemy() {
  SpurtEveryStep();
  // SetEnemytarget falls back on this wait when the first patrol point has no SnipeTurnPoint.
  waithdhdhdh = 1;
}

void RemoteEnemy::SpawnInit(EnemyClass& enemyClass) {
  // Stored first, because NavEnemy::SpawnInit already picks the target.
  remoteEnemyTarget = enemyClass.remoteEnemyTarget;
  NavEnemy::SpawnInit(enemyClass);
}

void RemoteEnemy::Act() {
  // A dying one skips the whole step, so here the knock-back slide stops too.
  if (!isWillDead) NavEnemy::Act();
}

void RemoteEnemy::CheckIsArriveGoal() {
  if (DistanceToTarget() > kSpotRadius || !isCanMoveToPlayer) return;
  // Arrival takes one step; from the next on it turns after its victim each step.
  if (!isArriveGoal) return Arrive();
  FaceLevel(VictimPosition());
}

Vec3 RemoteEnemy::VictimPosition() const {
  const CombatMode mode = LevelManager::instance->curCombatMode;
  if (mode == CombatMode::闹铃炸弹) return target->Position();
  if (mode == CombatMode::人质模式 && Hostage::Instance) return Hostage::Instance->object().Position();
  return Player::instance->Position();
}

void RemoteEnemy::CheckAttack() {
  // The provocation's cooldown runs down only in steps where AttackWhenReady returns true, and
  // once spent it waits for the idle state.
  if (!AttackWhenReady()) return;
  if (curProvactionCd <= 0 && curState == EnemyState::待机) {
    ChangerEnemyState(EnemyState::挑衅);
    curProvactionCd = provactionCd;
  } else {
    curProvactionCd -= Time::Delta();
  }
}

void RemoteEnemy::ReactToHit(const AttackParam& ap) {
  if (curState == EnemyState::死亡 || curState == EnemyState::出场 || curState == EnemyState::技能) return;
  IsElectric(ap) ? Electrify() : CheckHurtType(ap);
}

void RemoteEnemy::CheckHurtType(const AttackParam& ap) {
  if (ap.enemySite == EnemySite::Body) {
    ChooseBodyHurt(ap);
  } else {
    curHurtI = ap.enemySite == EnemySite::Head ? 1 : Random::Range(1, 4);
  }
  ChangerEnemyState(EnemyState::受伤);
}

}  // namespace enemies
