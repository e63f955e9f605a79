// A route: points in travel order, each with a `Spring` under it.
#pragma once

#include <vector>

#include "enemies/role_base.h"
#include "engine/tween/tween.h"

namespace battle {

// What the value given to `PathBase::ChangeSpeed` is.
enum class TimeValue { time, speed };

class PathBase : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> pathPointTFs;
  enemies::RoleType curRoleType = enemies::RoleType::Player;  // who rides it
  int curPathPoint = 0;                                       // its number; only roles with the same heed it
  bool isCloseSpringPath = false;                             // it loops
  engine::Ref<engine::Object> closePoint;                     // where a loop goes on after the last point

  // ---- The path tween, which carries a role from one point to the next
  enum class PathMode { kIgnore, kFull3D };  // whether the role turns along the path
  enum class PathType { kStraight, kCurved };

  bool isClosePath = false;
  glm::bvec3 lockPosition{false};
  glm::bvec3 lockRotation{true, false, false};
  PathMode pathMode = PathMode::kFull3D;
  PathType pathType = PathType::kStraight;
  TimeValue timeValue = TimeValue::speed;
  std::vector<engine::Vec3> pathPoints;  // the two ends of the last tween
  engine::Tween curTween;
  float curMoveSpeed = 0;

  // The point that follows this index, or null at the end of a route that does not loop and before its
  // first point.
  engine::Object* PointAfter(int index) const;

  // The result is not alive at the end of a route that does not loop, nor for a role that stands at no
  // point yet.
  engine::Tween SetPathMove(engine::Object& moveTF, float moveSpeed, int curStayPathPoint);
  void GetPathPoints(int stayPoint);
  void ChangeSpeed(float value);

 private:
  void OnDrawDebug() override;
};

// Marks an object that an animation moves.
class AnimationPath : public engine::Component {};

}  // namespace battle
