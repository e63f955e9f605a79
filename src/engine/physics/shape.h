// A collider's solid, placed in the world, and the geometry that casts and triggers are made of.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class MeshTree;

struct Sphere {
  Vec3 center{0};
  float radius = 0;

  // Whether this sphere touches `other` anywhere on its way along a unit direction.
  bool Meets(const Sphere& other, Vec3 direction, float distance) const {
    const Vec3 offset = other.center - center;
    const Vec3 miss = offset - direction * glm::clamp(glm::dot(offset, direction), 0.f, distance);
    return glm::dot(miss, miss) <= (radius + other.radius) * (radius + other.radius);
  }
};

struct Shape {
  enum class Kind { kBox, kCapsule, kMesh };

  Kind kind = Kind::kCapsule;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 size{0};      // box: half its size; capsule: y is half its axis; mesh: its scale
  float radius = 0;  // of a capsule. With no axis that is a sphere; with no radius either, a point.
  const MeshTree* tree = nullptr;

  static Shape Capsule(Vec3 from, Vec3 to, float radius);

  bool operator==(const Shape&) const = default;
  bool IsPoint() const { return kind == Kind::kCapsule && radius == 0 && size.y == 0; }
  Sphere BoundingSphere() const;
  // The eight corners of a box round the shape, turned as it is; bits 0, 1, 2 of the index are x, y, z.
  std::array<Vec3, 8> Corners() const;
};

struct Impact {
  float distance = 0;  // travelled before touching
  Vec3 point{0};
  Vec3 normal{0};
  bool atStart = false;  // the shapes overlapped already; point and normal mean nothing
};

// Moves a shape along a unit direction and finds where it first touches another. With a distance
// of 0 this is the overlap test. A mesh is a hollow, two-sided surface; two meshes never touch.
std::optional<Impact> Sweep(const Shape& moving, Vec3 direction, float distance, const Shape& target);

}  // namespace engine
