// The behaviours on the dog ally's animation states.
#pragma once

#include "enemies/good_dog.h"
#include "engine/animation/state_behaviour.h"

namespace enemies {

// Finds the dog, and records the state in it.
class DogBehaviour : public engine::StateBehaviour {
 public:
  void OnEnter(engine::StateMachine& machine, const engine::StateInfo& info) override;

 protected:
  explicit DogBehaviour(GoodDog::DogState state) : state(state) {}

  engine::Ref<GoodDog> curGoodDog;

 private:
  GoodDog::DogState state;
};

struct AnimatorDogCome : DogBehaviour {
  AnimatorDogCome() : DogBehaviour(GoodDog::DogState::Come) {}
  void OnUpdate(engine::StateMachine& machine, const engine::StateInfo& info) override;
};

struct AnimatorDogAttack : DogBehaviour {
  AnimatorDogAttack() : DogBehaviour(GoodDog::DogState::Attack) {}
  void OnEnter(engine::StateMachine& machine, const engine::StateInfo& info) override;
  void OnUpdate(engine::StateMachine& machine, const engine::StateInfo& info) override;
};

// The bark, halfway through which the dog blows up.
struct AnimatorDogProvaction : DogBehaviour {
  AnimatorDogProvaction() : DogBehaviour(GoodDog::DogState::Provaction) {}
  void OnUpdate(engine::StateMachine& machine, const engine::StateInfo& info) override;
};

struct AnimatorDogDead : DogBehaviour {
  AnimatorDogDead() : DogBehaviour(GoodDog::DogState::Dead) {}
  void OnUpdate(engine::StateMachine& machine, const engine::StateInfo& info) override;
};

}  // namespace enemies
