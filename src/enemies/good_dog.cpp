/*
 * Takes an ally dog from its entrance to its blast. SetInit readies it, but OnUpdate only tracks
 * the animation until isCanMoveToTarget is set; from then on each step either hunts the live
 * target or waits and looks for a new one. isWillDead ends that loop, whether the dog has reached
 * its prey or been shot. The agent is off whenever Halt has stopped the dog and on again once
 * GetTarget finds prey.
 */
#include "enemies/good_dog.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/helpers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using framework::SoundManager;

namespace {

// Indexed by DogState, so the order must follow the enum: Provaction is 4 and plays the fifth
// name.
constexpr const char* kStateNames[] = {"Idle", "Run", "Attack", "Dead", "Provaction", "Come"};
constexpr float kBarkDistance = 1;  // metres

}  // namespace

void GoodDog::OnCreate() {
  curAnimator = object().GetInChildren<StateMachine>();
  agent = object().Get<NavAgent>();
}

void GoodDog::SetInit(int hp, float moveSpeed, float stayTm, float boomR) {
  HP = curHp = static_cast<float>(hp);
  curStayTm = stayTm;
  boomRadius = boomR;
  isCanMoveToTarget = stayForDead = isWillDead = false;
  SetAnimation(DogState::Come);
  agent->SetEnabled(true);
  agent->speed = agent->acceleration = moveSpeed;
  SoundManager::self->SetEffectAC(SoundManager::self->goodDogComeAudioClip);
}

void GoodDog::SetAnimation(DogState state) {
  curDogState = state;
  const auto index = static_cast<size_t>(state);
  if (index < std::size(kStateNames)) curAnimator->Play(kStateNames[index]);
}

bool GoodDog::isNameWithCurStateStype() {
  return curDogState == DogState::Attack && animaInfo.IsName("Attack");
}

void GoodDog::OnUpdate() {
  animaInfo = curAnimator->CurrentState();
  if (!isCanMoveToTarget || isWillDead) return;
  if (target && !target->Get<Enemy>()->isWillDead) return Hunt();
  WaitForTarget();
}

void GoodDog::Halt(DogState state) {
  SetAnimation(state);
  agent->SetEnabled(false);
}

void GoodDog::WaitForTarget() {
  // The first step without a target only halts the dog; later steps spend curStayTm and search.
  // GetTarget clears the flag, so the next loss halts it again.
  if (!std::exchange(stayForDead, true)) return Halt(DogState::Idle);
  if (curStayTm <= 0) return SetDead();
  curStayTm -= Time::Delta();
  GetTarget();
}

void GoodDog::Hunt() {
  const Vec3 prey = target->Position();
  // The destination is renewed each step because the prey moves. At 1.2 metres the dog runs on, at
  // 1 metre it stops and barks.
  if (Distance(Position(), prey) > kBarkDistance) return agent->SetDestination(prey);
  Halt(DogState::Provaction);
  object().LookAt(prey);
  isWillDead = true;
}

void GoodDog::GetTarget() {
  std::vector<Object*> targetTfs;
  for (const auto& enemy : LevelManager::instance->LevelEnemys) {
    if (enemy && enemy->isAttackPlay && !enemy->isWillDead) targetTfs.push_back(&enemy->object());
  }
  target = targetTfs.empty() ? nullptr : Random::Pick(targetTfs);
  if (!target) return;
  stayForDead = false;
  agent->SetEnabled(true);
  SetAnimation(DogState::Run);
}

void GoodDog::SetDamageToEnemy() {
  const LevelManager::EnemyList listed = LevelManager::instance->LevelEnemys;  // kills shorten the level's
  for (const auto& enemy : listed) {
    // A fresh parameter for each enemy: ReceiveAttack takes it by reference and can change the
    // damage, which must not carry over.
    AttackParam blast{.damage = kKillingDamage};
    if (enemy && !enemy->isDead && Distance(enemy->Position(), Position()) <= boomRadius) {
      enemy->ReceiveAttack(blast);
    }
    BattleScreen::current->AddKillEnemyFury(1);
  }
  SpawnEffect(GameManager::instance->oilBoxDestroyEffect, Position());
  SoundManager::self->SetEffectAC(SoundManager::self->oilBoxDeadAudioClip);
  SetDead();
}

// One hit is enough, whatever its damage, but a hit before the dog may hunt or after it began to
// bark is ignored.
void GoodDog::ReceiveAttack(AttackParam& /*ap*/) {
  if (isWillDead || !isCanMoveToTarget) return;
  curHp -= kKillingDamage;
  isWillDead = true;
  Halt(DogState::Dead);
}

}  // namespace enemies
