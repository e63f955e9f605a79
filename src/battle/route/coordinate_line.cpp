/*
 * Advances a role's count round the ring when it touches the next trigger in order. Triggers learn
 * their index and the ring's size once, on creation.
 */
#include "battle/route/coordinate_line.h"

#include "battle/route/path_points.h"
#include "data/const_data.h"
#include "enemies/role_base.h"
#include "engine/physics/collider.h"
#include "framework/my_tool.h"

namespace battle {

using namespace engine;

void CoordinateLinePath::OnDrawDebug() {
  framework::MyTool::SetDrawGizmosStraight(PositionsOf(pathPointTFs));
}

void CoordinateLine::OnCreate() {
  const PointList& points = object().GetInParents<CoordinateLinePath>()->pathPointTFs;
  maxPoints = static_cast<int>(points.size());
  curPointI = IndexOfParent(points, object());
}

void CoordinateLine::OnTriggerEnter(Collider& other) {
  const int layer = other.object().layer;
  if (layer != data::ConstData::PlayerLayer && layer != data::ConstData::EnemyLayer) return;
  auto* role = other.object().GetInParents<enemies::RoleBase>();
  if (!role) return;
  // The first trigger touched ties the role to its ring, whose size is used from then on.
  if (!role->curCoordinateLine) role->curCoordinateLine = this;
  // Skipped points and steps backwards do not count. On a ring of 8, a role at 7 next needs (7 +
  // 1) % 8 = 0, and one at 3 accepts 4 alone.
  if (curPointI == (role->CoordinateLinePointI + 1) % role->curCoordinateLine->maxPoints) {
    role->CoordinateLinePointI = curPointI;
  }
}

}  // namespace battle
