// The ground that agents can walk on, worked out from the solid box and mesh colliders on and under
// this component's object, less those of rigid bodies. It keeps half a metre from walls, climbs
// steps of 0.35 m and needs 1.75 m of headroom. A scene has one; without it agents stand still.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class WalkableArea;

class NavMesh : public Component {
 public:
  // Names the scenery, so that later loads of it reuse the first one's work. Empty: never reused.
  std::string cacheKey;

  // The mesh is built in the first step or for the first question, and throws Error then if there is nowhere
  // to walk.
  Vec3 NearestPoint(Vec3 point);
  bool Contains(Vec3 point, float tolerance = 0.3f);
  // The metres to walk between the nearest points to these two, or nothing when no way joins them.
  std::optional<float> PathLength(Vec3 from, Vec3 to);
  bool HasPath(Vec3 from, Vec3 to) { return PathLength(from, to).has_value(); }

  WalkableArea& Area();  // for this folder's own use

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<WalkableArea> area_;
};

}  // namespace engine
