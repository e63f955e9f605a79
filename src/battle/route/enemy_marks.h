// Small things that a level places for its enemies.
#pragma once

#include "enemies/enemy_types.h"
#include "engine/scene/object.h"

namespace battle {

// A patrol point.
class SnipeTurnPoint : public engine::Component {
 public:
  float TurnIntervalTime = 2;  // seconds that an enemy waits here
};

// A trigger that holds an enemy for the rest of its life, in a given state.
class SetEnemyStopToDoSomething : public engine::Component {
 public:
  enemies::EnemyState enemyState{};
  int enemyComeStateI = 0;
  bool isOntrigger = false;  // switches the trigger off

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Marks the collider on which an enemy stands.
class EnemyGroundCollider : public engine::Component {};

}  // namespace battle
