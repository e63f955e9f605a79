// The behaviours on the clowns' animation states. Where other enemies go idle, a clown runs on.
#pragma once

#include "enemies/state_behaviours.h"

namespace enemies {

class AnimationClownEnemyAttack : public AnimationEnemyAttack {
  void Enter() override;
  void Finish() override;
};

class AnimationClownEnemyGetHead : public Recording<EnemyState::接头> {
  void Enter() override;
  void Finish() override;
  void Leave() override;  // his head is put back also when the clip is cut short
};

class AnimationClownEnemyHurt : public Recording<EnemyState::受伤> {
  void Finish() override { curEnemy->ChangerEnemyState(EnemyState::跑步); }
};

// Clown J's ball, on each of the states "SkillPre", "SkillMiddle" and "SkillEnd".
class AnimationClownEnemySkill : public Recording<EnemyState::技能> {
  void Enter() override { isCreatBall = false; }
  void Update() override;
  void Leave() override;

  bool isCreatBall = false;  // it has been thrown
};

}  // namespace enemies
