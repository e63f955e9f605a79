// Clown J's ball. It flies straight at the player; shooting it down makes the clown flinch.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace enemies {

class ClownEnemy;

class ClownEnemyBall : public engine::Component {
 public:
  // ---- From the template
  engine::Template destroyEffect;       // may be empty
  engine::Ref<engine::Object> redBody;  // shown by a hit that it survives; it hides itself
  float moveSpeed = 0;                  // metres a second
  float hpPercent = 0;                  // its health, as a share of the clown's full health

  float curHp = 0;

  void SetInit(ClownEnemy& enemy);
  void ReceiveAttack(float damage);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  engine::Ref<ClownEnemy> curEnemy;
};

}  // namespace enemies
