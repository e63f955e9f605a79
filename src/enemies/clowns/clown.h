// What the two clowns share: they run straight from one of their points to another, vanish, leave boxes,
// lose their heads, and show their health on the boss bar.
#pragma once

#include <vector>

#include "enemies/enemy.h"

namespace enemies {

class Clown : public Enemy {
 public:
  // ---- From the template
  engine::Ref<engine::Object> FirstHead;
  engine::Ref<engine::Object> SecondHead;            // shown in its place while it has popped
  std::vector<engine::Ref<engine::Object>> bodyTfs;  // hidden when he vanishes
  engine::Template clownEnemyHideEffectObj;          // may be empty
  engine::Template clownEnemyBoxObj;

  std::vector<engine::Ref<engine::Object>> pathPoints;  // at least two
  bool isArriveTarget = false;                          // he has reached `targetTf`

  void SpawnInit(battle::EnemyClass& enemyClass) override;
  void GetNextGoal();  // any of his points but the present goal
  void CheckIsArriveTarget();
  void ShowPoppedHead(bool isPopped);
  void FacePlayer();
  virtual void AttackOver();  // an attack's clip has played through

 protected:
  virtual void Act() = 0;  // the step of a clown who is neither locked nor frozen

  void RunToGoal();
  void ShowBody(bool isShown);
  void Puff() const;  // the vanish effect, where he stands
  void LeaveBox(const Enemy& owner) const;
  void PopHead();
  void RaiseLockOnDamage(battle::AttackParam& ap) const;
  void Die(const battle::AttackParam& ap);
  void ShowHit() const;

  bool isInit = false;

 private:
  void OnUpdate() final;
};

}  // namespace enemies
