// The level manager's list of enemies, and the skills and modes that act on all of them.
#include <limits>

#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/flow/view_test.h"
#include "data/config_records.h"
#include "enemies/enemy.h"

namespace battle {

using namespace engine;
using enemies::Enemy;
using enemies::EnemyType;

namespace {

// An enemy marked `isWillDead` already counts as gone here, even while `isDead` is still false and
// it stays in the list.
bool IsAlive(const Ref<Enemy>& enemy) { return enemy && !enemy->isWillDead; }

bool CanBePig(EnemyType type) {
  return type != EnemyType::Boss && type != EnemyType::小丑怪J && type != EnemyType::小丑怪K;
}

}  // namespace

// Adding does not look for an entry that is already there. Removing erases the first match and
// does nothing when the enemy is not listed.
void LevelManager::RefeshEnemyList(bool isAdd, Enemy& enemy) {
  if (isAdd) return LevelEnemys.push_back(enemy);
  const auto found = std::ranges::find(LevelEnemys, Ref(enemy));
  if (found != LevelEnemys.end()) LevelEnemys.erase(found);
}

// Enemies without `isAttackPlay` are ignored, so an empty list, or one with none but bystanders
// left, counts as all dead. Player::ReceiveAttack then lets no more damage through.
bool LevelManager::isAllEnemyDead() const {
  return std::ranges::none_of(
      LevelEnemys, [](const auto& enemy) { return enemy && enemy->isAttackPlay && !enemy->isDead; });
}

// Returns a list of its own, so the loops over it stay valid if a call on an enemy adds to or
// removes from `LevelEnemys`.
LevelManager::EnemyList LevelManager::NotDying() const {
  EnemyList alive;
  std::ranges::copy_if(LevelEnemys, std::back_inserter(alive), IsAlive);
  return alive;
}

void LevelManager::SetCombatMode(CombatMode cm) {
  curCombatMode = cm;
  for (const auto& enemy : NotDying()) enemy->SetEnemytarget();
}

void LevelManager::ForzenAllEnemy(float tm) {
  for (const auto& enemy : NotDying()) enemy->ForzenEnemy(true, tm, HeroRow().iceSkillReducePercent);
}

// A positive `tm` starts the mode or restarts its clock; zero or less ends it.
void LevelManager::SetEnemyBecomePig(float tm) {
  isInPigHeadTm = tm > 0;
  curPigHeadTm = tm;
  for (const auto& enemy : NotDying()) {
    // With `tm` 5 every living enemy of an allowed type gets 5 seconds. With `tm` 0 just those
    // still turned get the call, with 0, to turn them back.
    if (CanBePig(enemy->monsterType) && (isInPigHeadTm || enemy->isBecomePig)) {
      enemy->SetEnemyPigHead(isInPigHeadTm ? tm : 0);
    }
  }
}

void LevelManager::UpdatePigHeadTM() {
  if (!isInPigHeadTm) return;
  // Ending through SetEnemyBecomePig(0) also clears `isInPigHeadTm`, so this runs once for each
  // spell of the mode.
  if (curPigHeadTm <= 0) return SetEnemyBecomePig(0);
  curPigHeadTm -= Time::Delta();
}

void LevelManager::LockAllEnemy() {
  lockedEnemys.clear();
  for (const auto& enemy : NotDying()) {
    if (!IsInView(enemy->headPoint->Position(), *enemy)) continue;
    lockedEnemys.push_back(enemy);
    enemy->SetBeLock(true);
  }
  // With nobody in view the lock does not start, and its flag and clock stay as they were.
  if (lockedEnemys.empty()) return;
  isLockEnemy = true;
  curEnemyLockTm = enemyLockTm;
}

bool LevelManager::IsInView(Vec3 worldPos, const Enemy& enemy) const {
  return IsPointInView(worldPos, enemy.object());
}

void LevelManager::CheckEnemyLockTm() {
  if (!isLockEnemy) return;
  if (curEnemyLockTm <= 0) return EndLockOn();
  // A target that is missing or dying is replaced here, which also picks the first one after
  // LockAllEnemy.
  if (!IsAlive(curLockedEnemy)) GetCurLockEnemy();
  curEnemyLockTm -= Time::Delta();
}

void LevelManager::GetCurLockEnemy() {
  if (curLockedEnemy) {
    curLockedEnemy->SetBeLock(false);
    // The exchange empties `curLockedEnemy` before the search. GetTheNearEnemy leaves it alone
    // when no candidate is left, so the null test below can tell that the lock must end.
    std::erase(lockedEnemys, std::exchange(curLockedEnemy, nullptr));
  }
  GetTheNearEnemy();
  if (!curLockedEnemy) return EndLockOn();
  CameraManager::instance->LockEnemy(curLockedEnemy->headPoint->Position());
}

// The one nearest to the previous target. Ties, and so every choice without one, go to the later entry.
void LevelManager::GetTheNearEnemy() {
  // Held apart because the loop overwrites `lastLockEnemy`, while all distances must be measured
  // from the old target.
  const Ref<Enemy> previous = lastLockEnemy;
  float best = std::numeric_limits<float>::max();
  for (const auto& enemy : lockedEnemys | std::views::filter(IsAlive)) {
    const float distance = previous ? Distance(enemy->Position(), previous->Position()) : 0;
    if (distance > best) continue;
    best = distance;
    curLockedEnemy = lastLockEnemy = enemy;
  }
  if (curLockedEnemy) curLockedEnemy->SetLockIma();
}

void LevelManager::EndLockOn() {
  curEnemyLockTm = 0;
  curLockedEnemy = nullptr;
  isLockEnemy = false;
  CameraManager::instance->SetUnlockCamera();
  // Walks the whole level list, not just `lockedEnemys`, so targets already struck off that list
  // are released too.
  for (const auto& enemy : EnemyList(LevelEnemys)) {
    if (enemy) enemy->SetBeLock(false);
  }
}

}  // namespace battle
