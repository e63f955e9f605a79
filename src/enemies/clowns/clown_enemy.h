// Clown J. He throws a ball now and then; a hit may make him hide in a box, or pop his head.
#pragma once

#include "enemies/clowns/clown.h"

namespace enemies {

class ClownEnemy : public Clown {
 public:
  // ---- From the template
  engine::Ref<engine::Object> enemyBallTf;  // the ball in his hands
  engine::Template enemyBallObj;
  float hideTm = 3;  // seconds

  bool isHideSelf = false;
  float skillCd = 0;  // seconds of running between two balls
  float curSkillCd = 0;

  void SpawnInit(battle::EnemyClass& enemyClass) override;
  void ReceiveAttack(battle::AttackParam& ap) override;
  void HideSelf();

 private:
  void Act() override;
  void CheckEnemyAttack();
  void BeginBallSkill();
  void EndBallMusic();
  void CheckHideTm();
  void GetTheMaxDistanceTarget();  // he comes back at any of his points
  void TakeHit(battle::AttackParam& ap);

  float curHideTm = 0;
  bool isBallMusicOn = false;
};

// A marker that objects of a level may carry.
class ClownEnemyEventTrigger : public engine::Component {};

}  // namespace enemies
