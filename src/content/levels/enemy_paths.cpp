/*
 * Lays out paths as objects in the scene: one child for each point, with a trigger on it that
 * carries what an enemy is to do there. The order of the children's list is the order of travel,
 * and callers pick out points by index. A ring is laid in the same way round a closed loop, but
 * with wider triggers that it spaces out along the sides itself.
 */
#include "content/levels/enemy_paths.h"

#include "battle/route/coordinate_line.h"
#include "battle/route/spring.h"
#include "data/const_data.h"
#include "engine/physics/physics.h"

namespace content {

using namespace battle;
using namespace engine;

namespace {

// All in metres.
constexpr float kPointRadius = 0.15f;
constexpr float kClingReach = 0.9f;  // a surface this near is the one that a crawler is on
constexpr float kRingSpacing = 4;
constexpr float kRingRadius = 1.2f;

// Out of the nearest floor, wall or ceiling.
Vec3 SurfaceNormal(Vec3 point) {
  // Up is the answer when no surface is within reach.
  Vec3 normal = kUp;
  float nearest = kClingReach;
  for (const Vec3 outward : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
    constexpr float kLift = 0.3f;  // the point may lie just inside the surface
    // The ray starts 0.3 outside the point and runs back through it, so a hit at 0.5 means a
    // surface 0.2 behind the point and a hit at 0.1 one 0.2 in front. Each hit shortens the reach
    // of the later rays; on a tie the earlier direction stays, the floor first of all.
    const auto hit =
        RayCast(point + outward * kLift, -outward, kLift + nearest, data::ConstData::GroundLayerMask);
    if (!hit || std::abs(hit->distance - kLift) >= nearest) continue;
    nearest = std::abs(hit->distance - kLift);
    // A normal that points along the ray is turned round, so that the result faces the side the
    // ray came from.
    normal = glm::dot(hit->normal, outward) < 0 ? -hit->normal : hit->normal;
  }
  return normal;
}

// The first point sets the pace, the last one only rests, and a point between them does both if
// there is a pause: Stop, rest, pace, Relive, in that order. With no pause it has just the last
// two.
std::vector<EventEnemyProperty> CrawlerEvents(const EnemyPath& path, size_t index) {
  const EventEnemyProperty rest{EventEnemyType::ChangeState, enemies::EnemyState::待机, path.pause};
  if (index + 1 == path.points.size()) return {rest};
  std::vector<EventEnemyProperty> events{{EventEnemyType::ChangeState, path.pace}, {EventEnemyType::Relive}};
  if (index > 0 && path.pause > 0) events.insert(events.begin(), {{EventEnemyType::Stop}, rest});
  return events;
}

}  // namespace

// The route stands at the origin, so the local poses of its points are also their places in the
// world.
PathBase& AddEnemyPath(Site& site, const EnemyPath& path) {
  auto& route = site.Mark("EnemyPath", kZero).Add<PathBase>();
  route.curRoleType = enemies::RoleType::Enemy;
  route.curPathPoint = path.number;
  for (size_t i = 0; i < path.points.size(); ++i) {
    const Vec3 here = path.points[i];
    const bool isLast = i + 1 == path.points.size();
    const Vec3 next = isLast ? here : path.points[i + 1];
    // The surface is sought at the middle of the stretch, because a point in a corner touches two
    // surfaces at once. The last point has no stretch ahead and faces the stop.
    const Quat along =
        isLast ? site.FacingStop(here) : LookRotation(next - here, SurfaceNormal((here + next) / 2.f));

    Object& point = route.object().AddChild("point");
    point.SetLocalPose(here, along, kOne);
    route.pathPointTFs.push_back(point);
    auto& spring = Site::AddTrigger(point, "spring", kPointRadius).Add<SpringEnemy>();
    spring.moveSpeed = path.speed;
    spring.eventPropertys = {{enemies::EnemyType::爬行怪, CrawlerEvents(path, i)}};
  }
  return route;
}

void AddRing(Site& site, const std::vector<Vec3>& corners) {
  auto& ring = site.Mark("Ring", kZero).Add<CoordinateLinePath>();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
    // A side of 10 metres gets 3 points, 3.33 apart, and a very short one still gets 1. The far
    // corner is left to the next side, which starts on it, so no corner is laid twice.
    const int count = std::max(1, static_cast<int>(std::round(Distance(from, to) / kRingSpacing)));
    for (int k = 0; k < count; ++k) {
      Object& point = ring.object().AddChild("point");
      point.SetLocalPosition(Lerp(from, to, static_cast<float>(k) / static_cast<float>(count)));
      ring.pathPointTFs.push_back(point);
      Site::AddTrigger(point, "line", kRingRadius).Add<CoordinateLine>();
    }
  }
}

}  // namespace content
