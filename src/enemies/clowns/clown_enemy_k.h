// Clown K. Each time his cool-down ends he strikes once, or four times from four places, or hides among
// copies of himself. A copy is the same component with `isFake` set: it only stands and taunts.
#pragma once

#include "enemies/clowns/clown.h"

namespace enemies {

class ClownEnemyK : public Clown {
 public:
  engine::Template fakeClownEnemyK;

  bool isInSkill0 = false;  // the teleport combo runs
  int skill0AttackCnt = 0;  // its strikes so far
  bool isinSkill1 = false;  // the copies stand
  std::vector<engine::Ref<ClownEnemyK>> fakeEnemyList;

  bool isFake = false;
  engine::Ref<Enemy> fakeEnemyRealBody;

  void SpawnInit(battle::EnemyClass& enemyClass) override;  // a copy reads nothing of the entry
  void ReceiveAttack(battle::AttackParam& ap) override;
  void ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer) override;
  void AttackOver() override;

  void SetSkill(int index);  // 0: one teleport of the combo; any other: the copies
  void SetFakeEnemyDestroy();

 private:
  void Act() override;
  void CheckEnemyAttack();
  void ChooseMove();
  void CheckSkill0AttackInterval();
  void Strike(int variant);
  void Teleport();
  void HideAmongCopies();
  void MakeCopy(engine::Vec3 position);
  void TauntWhereHeStands();
  void EndCopies();
  void RemoveCopy();
  void React(const battle::AttackParam& ap);

  float skill0AttackInterval = 0;  // seconds to the combo's next strike
};

}  // namespace enemies
