/*
 * Gives clowns their run between points, and the pieces from which a derived clown builds its
 * vanishing, head popping and death. `OnUpdate` refreshes the clip state and the interrupt timers,
 * then hands over to `Act`. The run turns on `targetTf` and `isArriveTarget`: `GetNextGoal` sets a
 * goal, `RunToGoal` moves towards it until it is reached, and `CheckIsArriveTarget` then asks for
 * another.
 */
#include "enemies/clowns/clown.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/player.h"
#include "data/config_records.h"
#include "enemies/clowns/clown_enemy_box.h"
#include "enemies/helpers.h"
#include "engine/animation/state_machine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using framework::ResourcePool;
using framework::SoundManager;

namespace {

constexpr float kTurnRate = 5;        // a second
constexpr float kLockOnShare = 0.2f;  // of his full health: the least that a hit on the lock-on target takes

}  // namespace

void Clown::SpawnInit(EnemyClass& enemyClass) {
  pathPoints = enemyClass.clownEnemyPathPoints;
  Enemy::SpawnInit(enemyClass);
  curAttackCd = attackCd;
  SecondHead->SetActive(false);
  isInit = true;
  // Taking the spawn point as the present goal first makes `GetNextGoal` leave it out, so he does
  // not set off for the place where he stands.
  targetTf = enemyClass.CreatPos;
  GetNextGoal();
  ChangerEnemyState(EnemyState::跑步);
  SoundManager::self->SetEffectAC(SoundManager::self->xiaochouCome);
}

void Clown::OnUpdate() {
  if (!IsGameState(GameState::GameRun) || isLocked) return;
  animaInfo = animator->CurrentState();
  // The interrupt timers run before the frozen test, so they go on while he is frozen but not
  // while he is locked.
  UpdateInterruptTM();
  if (isInit && !isBeForzen) Act();
}

void Clown::GetNextGoal() {
  isArriveTarget = false;
  std::vector<Ref<Object>> tempGoalList = pathPoints;
  // Erasing from a copy keeps `pathPoints` whole. With points A, B and C and goal B, he draws A or
  // C; if nothing is left, the goal stays.
  std::erase(tempGoalList, targetTf);
  if (!tempGoalList.empty()) targetTf = Random::Pick(tempGoalList);
}

void Clown::CheckIsArriveTarget() {
  if (curState == EnemyState::跑步 && isArriveTarget) GetNextGoal();
}

void Clown::RunToGoal() {
  if (!targetTf || isArriveTarget) return;
  const Vec3 way = targetTf->Position() - Position();
  const float stride = curMoveSpeed * Time::Delta();
  // Within one stride counts as arrived: 0.06 metres at speed 3 and a 0.02 second frame. Returning
  // here also keeps a zero vector out of `Normalized`.
  isArriveTarget = glm::length(way) <= stride;
  if (isArriveTarget) return;
  object().SetPosition(Position() + Normalized(way) * stride);
  object().SetRotation(Slerp(object().Rotation(), LookRotation(Flat(way)), kTurnRate * Time::Delta()));
}

void Clown::AttackOver() {
  ChangerEnemyState(EnemyState::跑步);
  isCanReduceAttackCd = true;
}

void Clown::FacePlayer() { FaceLevel(Player::instance->Position()); }

void Clown::ShowPoppedHead(bool isPopped) {
  FirstHead->SetActive(!isPopped);
  SecondHead->SetActive(isPopped);
}

void Clown::ShowBody(bool isShown) {
  for (const auto& part : bodyTfs) part->SetActive(isShown);
}

void Clown::Puff() const { SpawnEffect(clownEnemyHideEffectObj, Position()); }

void Clown::LeaveBox(const Enemy& owner) const {
  // `clownEnemyBoxObj` must carry a `ClownEnemyBox`. The damage is that of `owner`, who need not
  // be this clown.
  Object& box = ResourcePool::Instance().Spawn(clownEnemyBoxObj, Position());
  box.Get<ClownEnemyBox>()->damage = static_cast<float>(owner.Row().atk);
}

void Clown::PopHead() {
  ChangerEnemyState(EnemyState::接头);
  SoundManager::self->SetEffectAC(SoundManager::self->xiaochouHeadHit);
}

void Clown::RaiseLockOnDamage(AttackParam& ap) const {
  // This rewrites the caller's blow, so it has to run before the damage is taken off. With 500
  // full health a blow of 30 becomes 100, and one of 150 stays.
  if (IsLockTarget()) ap.damage = std::max(ap.damage, HP * kLockOnShare);
}

void Clown::Die(const AttackParam& ap) {
  MarkToDie();
  // Frozen comes first: he shatters even if his head has popped.
  if (isBeForzen) return Shatter(ap);
  curState == EnemyState::接头 ? ChangerEnemyState(EnemyState::销毁) : SetDeadType(ap);
}

void Clown::ShowHit() const {
  // The bar shows `curHp` as it stands, so call this after the hit has been taken off.
  BattleScreen::current->SetBossBlood(HP, curHp);
  BattleScreen::current->SetCrossPointActive(true);
}

}  // namespace enemies
