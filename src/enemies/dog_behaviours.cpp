/*
 * Passes the progress of the dog's clips on to the dog itself: arrival frees it to seek a target,
 * the attack switches on its hit object and leads to the death clip, and the end of that clip
 * removes it.
 */
#include "enemies/dog_behaviours.h"

#include "enemies/attacks/normal_skill.h"

namespace enemies {

using namespace engine;

void DogBehaviour::OnEnter(StateMachine& machine, const StateInfo&) {
  curGoodDog = machine.object().GetInParents<GoodDog>();
  curGoodDog->curDogState = state;
}

void AnimatorDogCome::OnUpdate(StateMachine&, const StateInfo& info) {
  if (!info.PlayedThrough()) return;
  curGoodDog->GetTarget();
  curGoodDog->isCanMoveToTarget = true;
}

void AnimatorDogAttack::OnEnter(StateMachine& machine, const StateInfo& info) {
  // The base call comes first because it finds the dog that the next line uses.
  DogBehaviour::OnEnter(machine, info);
  curGoodDog->Attacks.at(0)->object().SetActive(true);
}

void AnimatorDogAttack::OnUpdate(StateMachine&, const StateInfo& info) {
  if (info.PlayedThrough()) curGoodDog->SetAnimation(GoodDog::DogState::Dead);
}

void AnimatorDogProvaction::OnUpdate(StateMachine&, const StateInfo& info) {
  if (info.normalizedTime >= 0.5f) curGoodDog->SetDamageToEnemy();
}

void AnimatorDogDead::OnUpdate(StateMachine&, const StateInfo& info) {
  if (info.PlayedThrough()) curGoodDog->SetDead();
}

}  // namespace enemies
