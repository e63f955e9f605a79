// The ring: a closed loop of triggers that counts how far round it a role has come, so that the player
// can wait for a boss who chases him.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace battle {

class CoordinateLinePath : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> pathPointTFs;

 private:
  void OnDrawDebug() override;
};

// Sits on a child of one of the ring's points.
class CoordinateLine : public engine::Component {
 public:
  int curPointI = 0;
  int maxPoints = 0;

  // How many points `pa` lies ahead of `pb`, counted forwards.
  int GetDistance(int pa, int pb) const { return pa - pb + (pa < pb ? maxPoints : 0); }

 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
