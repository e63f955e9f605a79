/*
 * Finds where a moving shape first touches another, by a method chosen for the pair. Sweep
 * compares bounding spheres, then sends points against boxes and meshes to ray tests and the other
 * pairs to Advance, which creeps forward by distances that cannot overshoot. Advance is handed its
 * way of measuring: a closed form for two capsules, Bullet's general search for other convex
 * pairs. Against a mesh it runs once for each triangle near the path.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_internal.h"

namespace engine {
namespace {

constexpr float kTouching = 1e-3f;  // metres
constexpr int kMaxAdvances = 24;

// A convex solid as Bullet measures it: a core, thickened all round by a radius.
struct Convex {
  // Only borrowed: the shape lives on the caller's stack, so a Convex must not outlast the call it
  // is passed to.
  const btConvexShape& core;
  btTransform pose;
  float radius;
};

// Bullet's shapes are cheap enough to make on the stack for a single question.
template <class Use>
std::optional<Impact> WithConvex(const Shape& shape, const Use& use) {
  if (shape.kind == Shape::Kind::kCapsule) {
    const btCapsuleShape capsule(shape.radius, 2 * shape.size.y);
    return use(Convex{capsule, PoseOf(shape), shape.radius});
  }
  btBoxShape box(ToBullet(shape.size));
  // Bullet takes the margin off a box's core, so a margin of 0 makes the core the whole box, to go
  // with the radius of 0 below.
  box.setMargin(0);
  return use(Convex{box, PoseOf(shape), 0});
}

struct Nearest {
  Vec3 onMoving, onTarget;
  float distance;
};

// Moves on by as much as the gap certainly allows, again and again, until no gap is left. `nearest`
// measures the cores after a given travel, and gives nothing once they overlap.
template <class Measure>
std::optional<Impact> Advance(Vec3 direction, float distance, float movingRadius, float targetRadius,
                              const Measure& nearest) {
  Impact impact{.normal = -direction, .atStart = true};
  for (int i = 0; i < kMaxAdvances; ++i) {
    const std::optional<Nearest> points = nearest(impact.distance);
    if (!points) return impact;
    // Cores this close give no dependable direction, so the normal of the round before, or at
    // first the reversed direction, is kept.
    if (points->distance > kTouching) impact.normal = glm::normalize(points->onMoving - points->onTarget);
    impact.point = points->onTarget + impact.normal * targetRadius;
    const float gap = points->distance - movingRadius - targetRadius;
    if (gap < kTouching) return impact;

    // How much of the gap each metre of travel removes. The gap is positive here, so a shape
    // moving sideways or away, with 0 or less, leaves at the next test and the division never
    // meets 0.
    const float closing = -glm::dot(impact.normal, direction);
    if (closing * (distance - impact.distance) < gap) return std::nullopt;
    // Both shapes are convex, so the target lies wholly behind the plane that this advance
    // reaches. Two spheres of radius 0.5 with their middles 3 m apart have a gap of 2; head on,
    // closing is 1, so they meet after 2 m.
    impact.distance += gap / closing;
    impact.atStart = false;
  }
  // A path that barely grazes the target can use up all the rounds; it counts as a miss.
  return std::nullopt;
}

std::optional<Impact> Advance(const Convex& moving, Vec3 direction, float distance, const Convex& target) {
  return Advance(
      direction, distance, moving.radius, target.radius, [&](float travelled) -> std::optional<Nearest> {
        btTransform pose = moving.pose;
        pose.getOrigin() += ToBullet(direction * travelled);
        btGjkEpaSolver2::sResults nearest;
        if (!btGjkEpaSolver2::Distance(&moving.core, pose, &target.core, target.pose, {1, 0, 0}, nearest)) {
          return std::nullopt;
        }
        return Nearest{FromBullet(nearest.witnesses[0]), FromBullet(nearest.witnesses[1]), nearest.distance};
      });
}

struct Segment {
  Vec3 from, to;
};

// The axis of a capsule, from the middle of one round end to the other's; a point for a sphere.
Segment AxisOf(const Shape& capsule) {
  const Vec3 half = capsule.rotation * Vec3(0, capsule.size.y, 0);
  return {capsule.position - half, capsule.position + half};
}

// The nearest points of two segments, by the closed form. A capsule cast along a line of sight asks
// this of every round limb near it, several times each, where the general search costs far more.
Nearest NearestPoints(const Segment& p, const Segment& q) {
  constexpr float kDegenerate = 1e-12f;  // square metres
  const Vec3 alongP = p.to - p.from, alongQ = q.to - q.from, apart = p.from - q.from;
  const float a = glm::dot(alongP, alongP), e = glm::dot(alongQ, alongQ), f = glm::dot(alongQ, apart);
  float s = 0, t = 0;
  if (a <= kDegenerate) {
    t = e <= kDegenerate ? 0 : glm::clamp(f / e, 0.f, 1.f);
  } else if (const float c = glm::dot(alongP, apart); e <= kDegenerate) {
    s = glm::clamp(-c / a, 0.f, 1.f);
  } else {
    const float b = glm::dot(alongP, alongQ), denominator = a * e - b * b;
    // Parallel segments can have a denominator of 0; s may then start anywhere, since t is fitted
    // to it below.
    s = denominator > 0 ? glm::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0;
    t = (b * s + f) / e;
    // The point on q falls before its start, so t stops there and s is worked out again. With p
    // from (0,0,0) to (2,0,0) and q from (1,1,0) to (1,3,0), t is -0.5 and becomes 0, s is 0.5 and
    // the distance is 1.
    if (t < 0) {
      t = 0;
      s = glm::clamp(-c / a, 0.f, 1.f);
    } else if (t > 1) {
      t = 1;
      s = glm::clamp((b - c) / a, 0.f, 1.f);
    }
  }
  const Vec3 onP = p.from + alongP * s, onQ = q.from + alongQ * t;
  return {onP, onQ, glm::distance(onP, onQ)};
}

std::optional<Impact> CapsuleOnCapsule(const Shape& moving, Vec3 direction, float distance,
                                       const Shape& target) {
  const Segment axis = AxisOf(moving), other = AxisOf(target);
  return Advance(direction, distance, moving.radius, target.radius,
                 [&](float travelled) -> std::optional<Nearest> {
                   const Vec3 shift = direction * travelled;
                   const Nearest nearest = NearestPoints({axis.from + shift, axis.to + shift}, other);
                   if (nearest.distance <= 0) return std::nullopt;
                   return nearest;
                 });
}

// Works in the box's own frame, where the ray is inside from the last plane it enters to the first
// it leaves. A box of half size 1 centred 5 m ahead is entered at 4 and left at 6, so a cast of 3
// m misses.
std::optional<Impact> RayOnBox(Vec3 origin, Vec3 direction, float distance, const Shape& box) {
  const Quat toLocal = glm::conjugate(box.rotation);
  const Vec3 start = toLocal * (origin - box.position);
  const Vec3 way = toLocal * direction;
  // Stays below 0 only if the ray starts between the planes of every axis, which is how a start
  // inside is told.
  float enter = -1;
  float leave = distance;
  Vec3 normal(0);
  for (int axis = 0; axis < 3; ++axis) {
    if (way[axis] == 0) {
      if (std::abs(start[axis]) > box.size[axis]) return std::nullopt;
      continue;
    }
    const float side = way[axis] > 0 ? -1.f : 1.f;
    if (const float at = (side * box.size[axis] - start[axis]) / way[axis]; at > enter) {
      enter = at;
      normal = Vec3(0);
      normal[axis] = side;
    }
    leave = std::min(leave, (-side * box.size[axis] - start[axis]) / way[axis]);
  }
  if (leave < std::max(enter, 0.f)) return std::nullopt;
  if (enter < 0) return Impact{.atStart = true};
  return Impact{enter, origin + direction * enter, box.rotation * normal};
}

struct NearestTriangle : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  btScalar reportHit(const btVector3& facing, btScalar fraction, int, int) override {
    // Returning the fraction makes Bullet pass over triangles farther along, so the last normal
    // stored is the nearest one's.
    normal = FromBullet(facing);
    return fraction;
  }
  std::optional<Vec3> normal;
};

std::optional<Impact> RayOnMesh(Vec3 origin, Vec3 direction, float distance, const Shape& mesh) {
  // Endless rays lose all precision: end this one where the mesh does.
  const Sphere bounds = mesh.BoundingSphere();
  distance = std::min(distance, glm::distance(origin, bounds.center) + bounds.radius + 1);
  const auto toLocal = [&](Vec3 point) {
    return ToBullet(glm::conjugate(mesh.rotation) * (point - mesh.position) / mesh.size);
  };
  NearestTriangle nearest(toLocal(origin), toLocal(origin + direction * distance));
  mesh.tree->Triangles().performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (!nearest.normal) return std::nullopt;
  const float at = distance * nearest.m_hitFraction;
  // Normals divide by the scale where points multiply: with a scale of (2, 1, 1), a local normal
  // along (1, 1, 0) turns to lie along (0.5, 1, 0).
  return Impact{at, origin + direction * at, glm::normalize(mesh.rotation * (*nearest.normal / mesh.size))};
}

template <class Visit>
struct TriangleVisitor : btTriangleCallback {
  explicit TriangleVisitor(Visit visit) : visit(visit) {}
  void processTriangle(btVector3* corners, int, int) override { visit(corners); }
  Visit visit;
};

std::optional<Impact> ConvexOnMesh(const Convex& moving, Vec3 direction, float distance, const Shape& mesh) {
  const btTransform pose = PoseOf(mesh);
  btVector3 low, high;
  // This box, radius included, is stretched to cover the whole path. It is in the mesh's frame but
  // not divided by its scale, because the scaled shape below applies that itself.
  moving.core.getAabb(pose.inverseTimes(moving.pose), low, high);
  const btVector3 way = ToBullet(glm::conjugate(mesh.rotation) * direction * distance);
  low.setMin(low + way);
  high.setMax(high + way);

  std::optional<Impact> first;
  TriangleVisitor visitor([&](const btVector3* corners) {
    const btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Each triangle is searched only as far as the best impact so far, so whatever it returns can
    // replace that one.
    const float left = first ? first->distance : distance;
    if (auto impact = Advance(moving, direction, left, {triangle, pose, 0})) first = impact;
  });
  btScaledBvhTriangleMeshShape(&mesh.tree->Triangles(), ToBullet(mesh.size))
      .processAllTriangles(&visitor, low, high);
  return first;
}

}  // namespace

std::optional<Impact> Sweep(const Shape& moving, Vec3 direction, float distance, const Shape& target) {
  using enum Shape::Kind;
  if (!moving.BoundingSphere().Meets(target.BoundingSphere(), direction, distance)) return std::nullopt;
  // Only relative motion matters to the distance, so the mesh stands still and the other shape
  // comes the opposite way. Below this block the moving shape is never a mesh, which WithConvex
  // relies on.
  if (moving.kind == kMesh) {
    if (target.kind == kMesh) return std::nullopt;
    return Sweep(target, -direction, distance, moving);
  }
  if (moving.IsPoint() && target.kind == kBox) return RayOnBox(moving.position, direction, distance, target);
  if (moving.IsPoint() && target.kind == kMesh)
    return RayOnMesh(moving.position, direction, distance, target);
  if (moving.kind == kCapsule && target.kind == kCapsule)
    return CapsuleOnCapsule(moving, direction, distance, target);
  return WithConvex(moving, [&](const Convex& convex) {
    if (target.kind == kMesh) return ConvexOnMesh(convex, direction, distance, target);
    return WithConvex(target,
                      [&](const Convex& other) { return Advance(convex, direction, distance, other); });
  });
}

}  // namespace engine
