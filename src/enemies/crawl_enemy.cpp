/*
 * Moves a crawler toward its current target and, once it has arrived, lets it attack. Events are
 * applied first in each step, because they decide whether it may move. An electric hit holds it
 * still for a time, and on death its body is handed to physics.
 */
#include "enemies/crawl_enemy.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace enemies {

using namespace battle;
using namespace engine;

namespace {

constexpr float kTurnRate = 5;  // a second

}  // namespace

void CrawlEnemy::SetEnemyEvent(const std::vector<EventEnemyProperty>& Propertys) { events.Begin(Propertys); }

void CrawlEnemy::Act() {
  CheckEventIntervalTm();
  CheckEnemyMove();
  CheckAttack();
  if (IsLaserGun) {
    LaserGunShakeEnemyTimes -= Time::Delta();
    IsLaserGun = LaserGunShakeEnemyTimes >= 0;
  }
  Crawl();
}

void CrawlEnemy::CheckEventIntervalTm() {
  if (const EventEnemyProperty* event = events.Advance()) CreatEvents(*event);
}

void CrawlEnemy::CreatEvents(const EventEnemyProperty& event) {
  if (event.eventType == EventEnemyType::ChangeState) return ChangerEnemyState(event.state);
  // Any event that is neither a state change nor a stop sets it moving again.
  isStopDoEvent = event.eventType == EventEnemyType::Stop;
}

void CrawlEnemy::CheckEnemyMove() {
  curRoleMoveState = isStopDoEvent || isWillDead ? RoleMoveState::Stop : RoleMoveState::Move;
}

void CrawlEnemy::CheckAttack() {
  if (isArriveGoal && !isBeForzen) AttackWhenReady();
}

// While frozen, stunned or stopped on the way it does not turn either. After arrival it only
// turns, at 0.02 s steps by a tenth of the remaining angle each.
void CrawlEnemy::Crawl() {
  if (!isArriveGoal) {
    if (curRoleMoveState != RoleMoveState::Move || !targetTf || isBeForzen || IsLaserGun) return;
    object().SetPosition(MoveTowards(Position(), targetTf->Position(), curMoveSpeed * Time::Delta()));
  }
  object().SetRotation(Slerp(object().Rotation(), crawlForward, kTurnRate * Time::Delta()));
}

void CrawlEnemy::ReceiveAttack(AttackParam& ap) {
  // The latest hit decides: one from another gun ends the stun early.
  IsLaserGun = IsElectric(ap);
  LaserGunShakeEnemyTimes = LaserDamageShaketime;
  CommonEnemy::ReceiveAttack(ap);
}

void CrawlEnemy::ReactToHit(const AttackParam& ap) {
  if (IsElectric(ap)) Electrify();
}

// Draws variant 0 or 1 whatever the gun. With x and z held, the loosened body falls straight down
// from a wall or ceiling.
void CrawlEnemy::ChooseDeath(const AttackParam& /*ap*/) {
  curDeadI = Random::Range(0, 2);
  if (!curRigidbody) return;
  curRigidbody->isKinematic = false;
  curRigidbody->useGravity = true;
  curRigidbody->holdPosition = {.x = true, .z = true};
}

}  // namespace enemies
