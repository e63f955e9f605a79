// Pop-up zombies, and the spawner that makes one a second within its box collider.
#pragma once

#include "engine/scene/template.h"

namespace enemies {

class CreatMouseZombie : public engine::Component {
 public:
  bool isCreatEnemy = true;
  engine::Template zombieObj;
};

}  // namespace enemies
