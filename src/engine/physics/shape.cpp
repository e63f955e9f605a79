/*
 * Measures shapes for the rest of the physics code: bounding spheres, corners and world boxes,
 * with one box along the shape's own axes behind nearly all of them. It also builds Bullet's
 * triangle tree for a mesh on first use and hands the same tree to later callers; the scale stays
 * in the shape, so differently scaled colliders can share it.
 */
#include "engine/physics/shape.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/physics/bullet_internal.h"

namespace engine {
namespace {

struct MeshTrees {
  std::map<const Mesh*, std::unique_ptr<MeshTree>> byMesh;  // looked up, never walked
};

// The middle and half the size of the box round a shape, along the shape's own axes.
std::pair<Vec3, Vec3> LocalBox(const Shape& shape) {
  if (shape.kind != Shape::Kind::kMesh) return {Vec3(0), shape.size + shape.radius};
  const Vec3 low = FromBullet(shape.tree->Triangles().getLocalAabbMin()) * shape.size;
  const Vec3 high = FromBullet(shape.tree->Triangles().getLocalAabbMax()) * shape.size;
  // A negative scale swaps low and high, hence the absolute value.
  return {(low + high) / 2.f, glm::abs(high - low) / 2.f};
}

}  // namespace

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
  Shape shape{.position = (from + to) / 2.f, .radius = radius};
  // Ends that coincide leave size.y at 0, which makes a sphere, and must not reach the division
  // below.
  if (const float length = glm::distance(from, to); length > 0) {
    shape.size.y = length / 2;
    shape.rotation = FromBullet(shortestArcQuat({0, 1, 0}, ToBullet((to - from) / length)));
  }
  return shape;
}

Sphere Shape::BoundingSphere() const {
  if (kind != Kind::kMesh) return {position, glm::length(size) + radius};
  const auto [middle, half] = LocalBox(*this);
  return {position + rotation * middle, glm::length(half)};
}

std::array<Vec3, 8> Shape::Corners() const {
  const auto [middle, half] = LocalBox(*this);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    corners[i] = position + rotation * (middle + side * half);
  }
  return corners;
}

// Boxes the turned local box once more along the world's axes, so the result can be larger than
// the shape needs.
std::pair<btVector3, btVector3> ExtentOf(const Shape& shape) {
  const auto [middle, half] = LocalBox(shape);
  std::pair<btVector3, btVector3> extent;
  btTransformAabb(ToBullet(middle - half), ToBullet(middle + half), 0, PoseOf(shape), extent.first,
                  extent.second);
  return extent;
}

const MeshTree& MeshTree::Of(const MeshPtr& mesh) {
  if (!mesh || mesh->indices.empty()) throw Error("a mesh collider needs a mesh with triangles");
  auto& tree = Service<MeshTrees>().byMesh[mesh.get()];
  if (!tree) tree = std::make_unique<MeshTree>(mesh);
  return *tree;
}

// Bullet reads the index and vertex arrays in place instead of copying them, so the mesh must stay
// alive, with its arrays unchanged, for as long as the tree is used.
MeshTree::MeshTree(MeshPtr mesh) : mesh_(std::move(mesh)) {
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh_->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(mesh_->positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh_->positions.data());
  part.m_vertexStride = sizeof(Vec3);
  arrays_.addIndexedMesh(part);
  triangles_ = std::make_unique<btBvhTriangleMeshShape>(&arrays_, /*compress=*/true);
}

}  // namespace engine
