// Pop-up zombies, who stand for a moment and leave unless they are shot, and their spawner.
#pragma once

#include "enemies/enemy.h"
#include "engine/scene/template.h"

namespace enemies {

class MouseZombie : public Enemy {
 public:
  float showTm = 0;  // seconds until it leaves

  void SpawnInit(battle::EnemyClass& enemyClass) override;
  void ReceiveAttack(battle::AttackParam& ap) override;

 private:
  void OnUpdate() override;
  void Leave();
};

// Makes a zombie each second, within the size of the box collider on its object.
class CreatMouseZombie : public engine::Component {
 public:
  bool isCreatEnemy = true;
  engine::Template zombieObj;

 private:
  void OnUpdate() override;
  void CreateZombie();

  float creatIntervalTm = 0;
};

}  // namespace enemies
