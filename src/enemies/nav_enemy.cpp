/*
 * Drives a walking enemy: the spawn picks a target and an entrance, and Act then takes each step
 * through knock-back, arrival, patrol or attack, and steering. isArriveGoal splits this into two
 * modes: on the way the agent moves the enemy, at the goal the obstacle replaces it and requests
 * to stop or go are ignored. isCanMoveToPlayer holds the steering back until the entrance allows
 * it. Subclasses supply the target, the arrival test and the attack.
 */
#include "enemies/nav_enemy.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/props/black_hole.h"
#include "battle/route/enemy_marks.h"
#include "data/const_data.h"
#include "data/player_records.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "framework/my_tool.h"

namespace enemies {

using namespace battle;
using namespace engine;
using data::ConstData;
using data::GameGunType;
using framework::MyTool;
using enum EnemyState;

namespace {

constexpr float kLockedPace = 0.2f;
constexpr float kKnockBackSpeed = 3, kKnockBackBraking = 10;
constexpr float kAlarmPause = 2, kDefaultPatrolWait = 2;  // seconds

// The entrances from which it need not get up.
bool IsUprightEntrance(int variant) { return variant == 3 || variant == 4; }

float WaitAt(const Object& point, float otherwise) {
  const auto* turnPoint = point.Get<SnipeTurnPoint>();
  return turnPoint ? turnPoint->TurnIntervalTime : otherwise;
}

bool IsAlarmRinging() { return LevelManager::instance->curCombatMode == CombatMode::闹铃炸弹; }

}  // namespace

// ---- Entrance

void NavEnemy::SpawnInit(EnemyClass& entry) {
  Enemy::SpawnInit(entry);
  isStayForFirebalBoom = false;
  // Both are fetched before SetMoveSpeed and SetEnemytarget, which use them. The entrance state is
  // set after the target, because LeaveGoal may change the state to walking.
  agent = object().Get<NavAgent>();
  obstacle = object().Get<NavObstacle>();
  SetMoveSpeed(curMoveSpeed);
  SetEnemytarget();

  curComeStateI = entry.enemyComeStateI;
  ChangerEnemyState(entry.enemyComeState);
  SetWalking(true);
  if (isAttackPlay) Enter(entry);
}

void NavEnemy::Enter(const EnemyClass& entry) {
  if (entry.enemyComeState == 出场) {
    stopBeforeState = 行走;
    MyTool::SetCoroutine(
        *this, [this] { WakeUp(); }, entry.enemyComeStateTm);
  } else if (entry.enemyComeState == 挑衅) {
    stopBeforeState = 跑步;
    Start(ChargeAfterRoar());
  } else {
    stopBeforeState = entry.enemyComeState;
    isCanMoveToPlayer = true;
  }
}

void NavEnemy::WakeUp() {
  isInvincible = false;
  const bool isUpright = IsUprightEntrance(curComeStateI);
  if (isUpright) isCanMoveToPlayer = true;  // also when roused already: no getting up will free it
  if (curState != 出场) return;             // a hit or its goal has roused it already
  ChangerEnemyState(isUpright ? 行走 : 起身);
}

// A roar ends in the idle state, in which it would glide to its target.
Routine NavEnemy::ChargeAfterRoar() {
  while (curState == 挑衅) co_await NextStep();
  isCanMoveToPlayer = true;
  // If a hurt or a death has replaced the roar, that state is left to run.
  if (curState == 待机 && !isArriveGoal && !isStopToDoSomething) ChangerEnemyState(跑步);
}

// ---- Targets

void NavEnemy::SetEnemytarget() {
  if (!SniperEnemyMovePos.empty()) {
    target = Random::Pick(SniperEnemyMovePos);
    waithdhdhdh = WaitAt(*target, waithdhdhdh);
    LeaveGoal();
  } else if (IsAlarmRinging() && BlackHole::Instance) {
    HearAlarmBomb();
  } else {
    ChooseTarget();
  }
}

void NavEnemy::HearAlarmBomb() {
  target = BlackHole::Instance->object();
  GameManager::instance->enemyWenHaoObj.Instantiate(headPoint.Get());
  // One that may not move yet only takes the bomb as its target; its entrance goes on undisturbed.
  if (!isCanMoveToPlayer) return;

  isStayForFirebalBoom = true;
  // This comes before isArriveGoal is cleared: at the goal the call does nothing, as the obstacle
  // is on already, and elsewhere it swaps the agent for the obstacle. Clearing the flag then lets
  // runToBomb start the agent again.
  SetEnemyStop(true);
  isArriveGoal = false;
  if (curState != 受伤) ChangerEnemyState(待机);

  const auto runToBomb = [this] {
    isStayForFirebalBoom = false;
    if (isWillDead) return;
    obstacle->SetEnabled(false);
    SetEnemyStop(false);
    ChangerEnemyState(isLegBroken ? 行走 : 跑步);
  };
  MyTool::SetCoroutine(*this, runToBomb, kAlarmPause);
}

float NavEnemy::DistanceToTarget() const {
  // Without a target the distance exceeds the goal's radius, so an arrival test fails before it
  // touches the target.
  return target ? Distance(Position(), target->Position()) : kEndless;
}

void NavEnemy::Arrive() {
  isArriveGoal = true;
  ChangerEnemyState(待机);
  // SetEnemyStop would do nothing here, as isArriveGoal is already set.
  SetWalking(false);
}

void NavEnemy::LeaveGoal() {
  if (!std::exchange(isArriveGoal, false)) return;
  ChangerEnemyState(行走);
  SetWalking(true);
}

void NavEnemy::HurtOverDoThing() {
  // The target may have moved off during the hurt; if it is still within the radius, the enemy
  // stays where it stands.
  if (target && DistanceToTarget() > GoalRadius()) LeaveGoal();
  isInvincible = false;
}

// ---- Each step

void NavEnemy::Act() {
  SetEnemyAddForce();
  // A dying one only slides out its knock-back: arriving now would swing it round to face its target, and a
  // new patrol point would set its agent going under the dying clip.
  if (isWillDead) return;
  CheckIsArriveGoal();
  if (isArriveGoal && !SniperEnemyMovePos.empty()) {
    ISArrivalAtGoalChangeTar = true;
  } else if (isArriveGoal && !isBeForzen && !IsAlarmRinging()) {
    CheckAttack();
  }
  CheckTrunAround();
  Steer();

  if (!colliderWallPoint) return;
  const LayerMask walls = ConstData::GroundLayerMask | ConstData::DefaultLayerMask;
  // The slide has already run in this step, so it reacts to this ray in the next one.
  isColliderOnWall = RayCast(colliderWallPoint->Position(), -kForward, 1, walls).has_value();
}

void NavEnemy::Steer() {
  const bool isHeld = isArriveGoal || isBeForzen || isStopToDoSomething;
  if (isAttackPlay && isCanMoveToPlayer && !isHeld && target && agent->IsEnabled()) {
    agent->SetDestination(target->Position());
  }
}

void NavEnemy::CheckTrunAround() {
  if (!ISArrivalAtGoalChangeTar) return;
  waithdhdhdh -= Time::Delta();
  if (waithdhdhdh > 0) return;

  waithdhdhdh = WaitAt(*target, kDefaultPatrolWait);
  const int count = static_cast<int>(SniperEnemyMovePos.size());
  const int drawn = Random::Range(0, count);
  // Drawing the current point moves on to its neighbour: of 3 points, drawing 2 while standing
  // there gives (2 + 1) % 3 = 0. A single point is picked again.
  target = SniperEnemyMovePos[SniperEnemyMovePos[drawn] == target ? (drawn + 1) % count : drawn];
  ISArrivalAtGoalChangeTar = false;
  LeaveGoal();
}

// ---- Knock-back

void NavEnemy::ChooseBodyHurt(const AttackParam& ap) {
  const bool isLight = ap.gunType == GameGunType::普通手枪 || ap.gunType == GameGunType::机关枪;
  curHurtI = isLight ? Random::Range(1, 4) : Random::Range(5, 8);
  // Light guns have drawn 1 to 3, the others 5 to 7. A knock-back under way is not restarted, so
  // quick hits do not add up, and with a wall behind there is none.
  if (isLight || isForceMove || isColliderOnWall) return;
  isForceMove = true;
  forceSpeed = kKnockBackSpeed;
}

void NavEnemy::SetEnemyAddForce() {
  if (!isForceMove) return;
  if (!isColliderOnWall) {
    // From 3 metres a second, losing 10 each second, the slide lasts about 0.3 seconds and covers
    // about 0.45 metres.
    object().Translate(-kForward * forceSpeed * Time::Delta());
    forceSpeed -= kKnockBackBraking * Time::Delta();
  }
  if (isColliderOnWall || forceSpeed <= 0) {
    isForceMove = false;
    forceSpeed = 0;
  }
}

// ---- The agent

void NavEnemy::SetWalking(bool isWalking) {
  // Only one of the two stays on. When it sets off, the obstacle goes first, or the agent would
  // start inside its own obstacle.
  obstacle->SetEnabled(!isWalking);
  agent->SetEnabled(isWalking);
}

void NavEnemy::SetEnemyStop(bool isStop) {
  if (!isArriveGoal) SetWalking(!isStop);
}

void NavEnemy::SetMoveSpeed(float speed) {
  Enemy::SetMoveSpeed(speed);
  agent->speed = agent->acceleration = speed;
}

void NavEnemy::SetBeLock(bool isLock) {
  Enemy::SetBeLock(isLock);
  SetEnemySlowly(isLock);
}

void NavEnemy::SetEnemySlowly(bool isSlow) {
  // Slowing takes a fifth of the present speed, so 2 becomes 0.4; the release does not divide but
  // puts back curMoveSpeed and, for the clips, 1.
  if (!isArriveGoal) agent->speed = isSlow ? agent->speed * kLockedPace : curMoveSpeed;
  animator->speed = isSlow ? animator->speed * kLockedPace : 1;
}

void NavEnemy::ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer) {
  Enemy::ForzenEnemy(isForzen, forzeTm, hpReducePer);
  if (!isArriveGoal) SetWalking(!isForzen);
}

}  // namespace enemies
