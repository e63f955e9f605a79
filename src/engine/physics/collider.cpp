/*
 * Registers colliders with the ColliderIndex while they are enabled and works out their solids
 * from the object's current pose. WorldShape() gives the solid in world space, scale included,
 * while Reach() leaves the object's scale out, so that the index can apply the scales up the chain
 * of parents itself.
 */
#include "engine/physics/collider.h"

#include "engine/core/service.h"
#include "engine/physics/bullet_internal.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {

RigidBody* Collider::Body() const { return object().GetInParents<RigidBody>(); }

void Collider::OnEnable() { Service<ColliderIndex>().Add(*this); }

void Collider::OnDisable() { Service<ColliderIndex>().Remove(*this); }

// The half sizes are made positive, so a mirrored object works too: size 2 at scale -3 gives a
// half of 3.
Shape BoxCollider::WorldShape() const {
  return {.kind = Shape::Kind::kBox,
          .position = object().ToWorld(center),
          .rotation = object().Rotation(),
          .size = glm::abs(size * object().WorldScale()) / 2.f};
}

float BoxCollider::Reach() const { return glm::length(center) + glm::length(size) / 2; }

Shape SphereCollider::WorldShape() const {
  return {.position = object().ToWorld(center), .radius = radius * Largest(object().WorldScale())};
}

float SphereCollider::Reach() const { return glm::length(center) + radius; }

void CapsuleCollider::Span(Vec3 from, Vec3 to, float endRadius) {
  center = (from + to) / 2.f;
  // Two equal points have no direction to normalize, so up stands in for it.
  axis = from == to ? kUp : Normalized(to - from);
  radius = endRadius;
  height = Distance(from, to) + 2 * endRadius;
}

Shape CapsuleCollider::WorldShape() const {
  // A height below twice the radius leaves no straight part: both ends meet and the capsule
  // becomes a sphere.
  const Vec3 half = axis * std::max(height / 2 - radius, 0.f);
  return Shape::Capsule(object().ToWorld(center - half), object().ToWorld(center + half),
                        radius * Largest(object().WorldScale()));
}

float CapsuleCollider::Reach() const { return glm::length(center) + std::max(height / 2, radius); }

Shape MeshCollider::WorldShape() const {
  return {.kind = Shape::Kind::kMesh,
          .position = object().ToWorld(center),
          .rotation = object().Rotation(),
          .size = object().WorldScale(),
          .tree = &MeshTree::Of(mesh)};
}

float MeshCollider::Reach() const {
  const Sphere bounds =
      Shape{.kind = Shape::Kind::kMesh, .size = kOne, .tree = &MeshTree::Of(mesh)}.BoundingSphere();
  return glm::length(center + bounds.center) + bounds.radius;
}

}  // namespace engine
