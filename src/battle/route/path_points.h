// What routes and rings share: an ordered list of point objects, each with a trigger under it.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"

namespace battle {

using PointList = std::vector<engine::Ref<engine::Object>>;

// The index of the point that a trigger hangs under; 0 when it is under none.
inline int IndexOfParent(const PointList& points, const engine::Object& trigger) {
  const auto found = std::ranges::find(points, engine::Ref(trigger.Parent()));
  return found == points.end() ? 0 : static_cast<int>(found - points.begin());
}

// For drawing: none when there are fewer than two, or one is missing.
inline std::vector<engine::Vec3> PositionsOf(const PointList& points) {
  std::vector<engine::Vec3> positions;
  for (const auto& point : points) {
    if (!point || points.size() < 2) return {};
    positions.push_back(point->Position());
  }
  return positions;
}

}  // namespace battle
