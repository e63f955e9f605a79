// What flies from a gun for the look of it: spent shells and tracers.
#pragma once

#include "engine/scene/object.h"

namespace battle {

class Shell : public engine::Component {
 public:
  float life = 0;  // seconds until it is destroyed

 private:
  void OnUpdate() override;
};

// A tracer. It flies through its goal and on, and hides after half a second.
class ShootBullet : public engine::Component {
 public:
  float moveSpeed = 0;  // metres a second

  void Init(engine::Vec3 goal, bool isShootAny = false);

 private:
  void OnUpdate() override;
  void OnDisable() override { isCanMove = false; }

  bool isCanMove = false;
};

}  // namespace battle
