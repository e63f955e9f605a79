/*
 * Looks up the points of a route and builds the tween between two neighbours. `SetPathMove` stores
 * the tween and its speed, which `ChangeSpeed` needs later. Both belong to the route and not to
 * the role, so a speed change reaches the tween made last.
 */
#include "battle/route/path_base.h"

#include "battle/route/path_points.h"
#include "framework/my_tool.h"

namespace battle {

using namespace engine;
using framework::MyTool;

// With 4 points, index -1 gives point 0 and index 2 gives point 3. Index 3 gives `closePoint` on a
// loop and null otherwise.
Object* PathBase::PointAfter(int index) const {
  if (index + 1 < 0) return nullptr;
  if (index + 1 < std::ssize(pathPointTFs)) return pathPointTFs[index + 1].Get();
  return isCloseSpringPath ? closePoint.Get() : nullptr;
}

Tween PathBase::SetPathMove(Object& moveTF, float moveSpeed, int curStayPathPoint) {
  // A role that has reached no point yet has no way to be carried along either.
  if (curStayPathPoint < 0 || !PointAfter(curStayPathPoint)) return {};
  curMoveSpeed = moveSpeed;
  GetPathPoints(curStayPathPoint);
  TweenPath path{.points = pathPoints,
                 .curved = pathType == PathType::kCurved,
                 .closed = isClosePath,
                 .lookAhead = pathMode == PathMode::kFull3D,
                 .lockPosition = lockPosition,
                 .lockRotation = lockRotation};
  return curTween = Tween::Path(moveTF, path, moveSpeed).With(Ease::kLinear);
}

void PathBase::GetPathPoints(int stayPoint) {
  const auto positionOf = [](const Object* point) { return point ? point->Position() : kZero; };
  // `PointAfter(stayPoint - 1)` is the point stood at: for 2, the pair is points 2 and 3. A
  // missing point counts as the origin.
  pathPoints = {positionOf(PointAfter(stayPoint - 1)), positionOf(PointAfter(stayPoint))};
}

void PathBase::ChangeSpeed(float value) {
  const float old = std::exchange(curMoveSpeed, value);
  // The pace is a ratio to the old value. From 4 to 6 it is 1.5 for speeds, but about 0.67 for
  // times, as a longer time means slower travel. The old value must not be zero.
  curTween.Pace(timeValue == TimeValue::speed ? value / old : old / value);
}

void PathBase::OnDrawDebug() {
  const std::vector<Vec3> points = PositionsOf(pathPointTFs);
  if (points.empty()) return;
  const Color color = Rgb(curRoleType == enemies::RoleType::Player ? 0xff0000 : 0x00ff00);
  (pathType == PathType::kCurved ? MyTool::SetDrawGizmosCurved : MyTool::SetDrawGizmosStraight)(points,
                                                                                                color);
}

}  // namespace battle
