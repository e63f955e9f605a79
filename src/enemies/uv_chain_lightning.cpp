/*
 * Builds a jagged line by splitting the straight one at randomly shifted midpoints.
 */
#include "enemies/uv_chain_lightning.h"

#include "engine/core/random.h"
#include "engine/render/line.h"

namespace enemies {

using namespace engine;

void UVChainLightning::OnUpdate() {
  const auto raised = [this](const Ref<Object>& end) {
    return end ? end->Position() + kUp * yOffset : kZero;
  };
  _linePosList.clear();
  if (target) {  // without one the line would run to the world's origin
    CollectLinPos(raised(start), raised(target), displacement);
    _linePosList.push_back(raised(target));
  }
  object().Get<LineRenderer>()->points = _linePosList;
}

// Adds only `from`, so joints are not doubled and the caller adds the far end. From 15 down to
// 0.9375 takes four halvings: 16 segments. `detail` must be above 0 to end this.
void UVChainLightning::CollectLinPos(Vec3 from, Vec3 to, float displace) {
  if (displace < detail) return _linePosList.push_back(from);
  Vec3 middle = (from + to) / 2.f;
  for (int axis = 0; axis < 3; ++axis) middle[axis] += (Random::Value() - 0.5f) * displace;
  CollectLinPos(from, middle, displace / 2);
  CollectLinPos(middle, to, displace / 2);
}

}  // namespace enemies
