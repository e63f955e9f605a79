// What the files of this folder share of Bullet. Include it only from their .cpp files.
#pragma once

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/assets/mesh.h"
#include "engine/physics/shape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The most that a scale stretches anything.
inline float Largest(Vec3 scale) {
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

inline btTransform PoseOf(const Shape& shape) {
  return btTransform(ToBullet(shape.rotation), ToBullet(shape.position));
}

// The least and greatest corners of a world-aligned box round the shape.
std::pair<btVector3, btVector3> ExtentOf(const Shape& shape);

// A search tree over a mesh's triangles.
class MeshTree {
 public:
  // Builds the tree on first use and keeps it, with its mesh, for as long as the world lasts.
  static const MeshTree& Of(const MeshPtr& mesh);

  explicit MeshTree(MeshPtr mesh);

  btBvhTriangleMeshShape& Triangles() const { return *triangles_; }

 private:
  MeshPtr mesh_;
  btTriangleIndexVertexArray arrays_;  // points into the mesh
  std::unique_ptr<btBvhTriangleMeshShape> triangles_;
};

}  // namespace engine
