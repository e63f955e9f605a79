// The box that a clown leaves when he vanishes. It is harmless until it is shot: then its swords fly.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace enemies {

class ClownEnemyBox : public engine::Component {
 public:
  engine::Template clownEnemySowrd;                      // carries a `FlyBullet`
  engine::Template destroyEffect;                        // may be empty
  std::vector<engine::Ref<engine::Object>> creatPoints;  // one for each sword
  float damage = 0;                                      // of each sword; set by whoever spawns the box

  void SetDead();

 private:
  void OnEnable() override;
};

}  // namespace enemies
