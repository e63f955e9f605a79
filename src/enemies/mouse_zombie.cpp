/*
 * Keeps a zombie standing until its time runs out and then removes it, while a spawner sets that
 * time and places new ones. The zombie's OnUpdate does not call Enemy's, so it runs the interrupt
 * timer itself.
 */
#include "enemies/mouse_zombie.h"

#include "battle/battle_screen.h"
#include "battle/flow/level_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/time_scale.h"

namespace enemies {

using namespace battle;
using namespace engine;

namespace {

constexpr int kZombieLevel = 4;
constexpr int kLongestShow = 3;  // seconds

}  // namespace

void MouseZombie::SpawnInit(EnemyClass& enemyClass) {
  Enemy::SpawnInit(enemyClass);
  curIdleI = 1;
  ChangerEnemyState(EnemyState::待机);
}

void MouseZombie::OnUpdate() {
  UpdateInterruptTM();
  if (showTm <= 0) return Leave();
  showTm -= Time::Delta();
}

// Its lock-on icon, its ice vapour and a slow motion of its own would otherwise outlast it.
void MouseZombie::Leave() {
  SetBeLock(false);
  ForzenEnemy(false, 0, 0);
  if (isSetTimeScale) framework::TimeScale::SetNormalTimeScale(1);
  // The zombie hands itself to the level's list here, so this comes before Destroy.
  LevelManager::instance->RefeshEnemyList(false, *this);
  object().Destroy();
}

void MouseZombie::ReceiveAttack(AttackParam& ap) {
  if (isDead) return;
  if (!isWillDead) {
    // The result is not used: Enemy::ReceiveAttack follows either way, also for a zombie that is
    // dying but not yet dead.
    SurvivesHit(ap);
    BattleScreen::current->SetCrossPointActive(true);
  }
  Enemy::ReceiveAttack(ap);
}

void CreatMouseZombie::OnUpdate() {
  if (!isCreatEnemy) return;
  if (creatIntervalTm > 0) {
    creatIntervalTm -= Time::Delta();
    return;
  }
  CreateZombie();
  creatIntervalTm = 1;
}

void CreatMouseZombie::CreateZombie() {
  const Vec3 half = object().Get<BoxCollider>()->size / 2.f;
  // A box of 4 by 2 gives x from -2 to 2 and z from -1 to 1, at the object's own height.
  const Vec3 offset{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
  auto& zombie = *zombieObj.Instantiate(object().Position() + offset, object().Rotation()).Get<MouseZombie>();
  // Whole seconds, 1, 2 or 3, as Range leaves out its upper end.
  zombie.showTm = static_cast<float>(Random::Range(1, kLongestShow + 1));
  EnemyClass entry{.enemyLevel = kZombieLevel};
  zombie.SpawnInit(entry);
}

}  // namespace enemies
