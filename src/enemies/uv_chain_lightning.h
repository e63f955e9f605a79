// The jagged line from one enemy of the electric chain to the next, drawn anew each step. Its object
// carries a line renderer.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace enemies {

class UVChainLightning : public engine::Component {
 public:
  float displacement = 15;             // metres: the largest random offset of the first midpoint
  float detail = 1;                    // a segment is halved until its displacement is below this
  float yOffset = 0;                   // added to both ends
  engine::Ref<engine::Object> start;   // its own object
  engine::Ref<engine::Object> target;  // forgotten when the line is hidden
  std::vector<engine::Vec3> _linePosList;

 private:
  void OnCreate() override { start = object(); }
  void OnUpdate() override;
  void OnDisable() override { target = nullptr; }

  void CollectLinPos(engine::Vec3 from, engine::Vec3 to, float displace);
};

}  // namespace enemies
