// The behaviours on the states of an enemy's model. They keep `curState` at what the model shows, show
// the attack and skill sequences, and ask for the next state when a clip has played through.
#pragma once

#include "enemies/enemy.h"
#include "engine/animation/state_behaviour.h"

namespace enemies {

class EnemyBehaviour : public engine::StateBehaviour {
 public:
  explicit EnemyBehaviour(EnemyState recorded) : recorded(recorded) {}

  // Records the state, though never over dying or destroyed; then nothing else is done either.
  void OnEnter(engine::StateMachine& machine, const engine::StateInfo&) final;
  void OnUpdate(engine::StateMachine&, const engine::StateInfo& info) final;
  void OnExit(engine::StateMachine&, const engine::StateInfo&) final { Leave(); }

 protected:
  virtual void Enter() {}
  virtual void Update() {}
  virtual void Finish() {}  // each step once the clip has played through, until another state is requested
  virtual void Leave() {}

  engine::Ref<Enemy> curEnemy;

 private:
  EnemyState recorded;
};

template <EnemyState kState>
class Recording : public EnemyBehaviour {
 public:
  Recording() : EnemyBehaviour(kState) {}
};

class AnimationEnemyIdle : public Recording<EnemyState::待机> {};
class AnimationEnemyRun : public Recording<EnemyState::跑步> {};
class AnimationEnemyComeState : public Recording<EnemyState::出场> {};

class AnimationEnemyWalk : public Recording<EnemyState::行走> {
  void Update() override;
  void Leave() override;
};

class AnimationEnemyRoll : public Recording<EnemyState::翻滚> {
  void Enter() override;
  void Leave() override;
};

class AnimationEnemyProvaction : public Recording<EnemyState::挑衅> {
  void Finish() override;
};

class AnimationEnemyWakeUp : public Recording<EnemyState::起身> {
  void Finish() override;
};

// A boss's entrance.
class AnimationEnemyComeInState : public Recording<EnemyState::出场> {
  void Enter() override;
  void Finish() override;
  void Leave() override;
};

class AnimationEnemyAttack : public Recording<EnemyState::攻击> {
 protected:
  void Enter() override;
  void Finish() override;
  void Leave() override;
};

class AnimationEnemySkill : public Recording<EnemyState::技能> {
  void Enter() override;
  void Finish() override;

  engine::Ref<NormalSkill> curSkill;
};

class AnimationEnemyDead : public Recording<EnemyState::死亡> {
  void Enter() override;
  void Finish() override;
};

class AnimationNormalEnemyHurt : public Recording<EnemyState::受伤> {
  void Enter() override;
  void Finish() override;
};

class EnemyShake : public Recording<EnemyState::抖动> {
 protected:
  explicit EnemyShake(float seconds) : leastSeconds(seconds), aaa(seconds) {}

 private:
  void Enter() override;
  void Update() override;
  void Finish() override;

  float leastSeconds;
  float aaa;  // left of them; a shake that is cut short leaves the rest to the next
};

class AnimationNormalEnemyShake : public EnemyShake {
 public:
  AnimationNormalEnemyShake() : EnemyShake(1) {}

 private:
  void Leave() override;
};

class AnimationCrawlEnemyShake : public EnemyShake {
 public:
  AnimationCrawlEnemyShake() : EnemyShake(2) {}

 private:
  void Leave() override;
};

}  // namespace enemies
