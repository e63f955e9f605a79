// The lock-on icon over an enemy's head.
#pragma once

#include "engine/scene/object.h"

namespace battle {

class EnemyHeadLock : public engine::Component {
 public:
  engine::Ref<engine::Object> WorldBiontTF;

  void setFatherTF(engine::Object& tf) { WorldBiontTF = tf; }

 private:
  void OnLateUpdate() override;
};

// Where a point of the scene shows on the canvas; far off it when the point is behind the camera.
engine::Vec3 OnCanvas(engine::Vec3 point);

}  // namespace battle
