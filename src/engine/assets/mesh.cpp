/*
 * Checks and measures meshes before they are shared, and builds normals and boxes. Share is the
 * gate: it completes the sub-meshes, checks the mesh, then measures its bounds, and hands it out
 * as const so that these stay true. Normals must therefore be recomputed before sharing.
 */
#include "engine/assets/mesh.h"

#include <algorithm>

#include "engine/core/error.h"

namespace engine {
namespace {

void Check(const Mesh& mesh) {
  const auto require = [&](bool holds, std::string_view fault) {
    if (!holds) throw Error("mesh \"{}\": {}", mesh.name, fault);
  };
  const size_t count = mesh.positions.size();
  for (size_t size : {mesh.normals.size(), mesh.tangents.size(), mesh.uvs.size(), mesh.lightmapUvs.size(),
                      mesh.colors.size(), mesh.boneWeights.size()}) {
    // Every list but the positions may be left out, but not be partly filled.
    require(size == 0 || size == count, "its vertex lists differ in length");
  }
  require(mesh.indices.size() % 3 == 0, "its last triangle is incomplete");
  // The maximum of an empty range is undefined, hence the test for emptiness first.
  require(mesh.indices.empty() || std::ranges::max(mesh.indices) < count, "an index is out of range");
  for (const SubMesh& part : mesh.subMeshes) {
    // Added as size_t, so that a huge first index cannot wrap around and pass.
    require(size_t{part.firstIndex} + part.indexCount <= mesh.indices.size(), "a sub-mesh is out of range");
  }
  require(mesh.bindPoses.size() <= kMaxBones, "it has too many joints");
  for (const BoneWeights& vertex : mesh.boneWeights) {
    // Bones of zero weight count too, so a mesh with bone weights needs at least one bind pose.
    require(std::ranges::max(vertex.bones) < mesh.bindPoses.size(), "a joint is out of range");
  }
}

// Indexes by bone and vertex without checks, so it must run after Check. A bone that moves no
// vertex keeps an empty box.
void Measure(Mesh& mesh) {
  mesh.bounds = {};
  for (Vec3 position : mesh.positions) mesh.bounds.Include(position);
  mesh.boneBounds.assign(mesh.bindPoses.size(), {});
  for (size_t vertex = 0; vertex < mesh.boneWeights.size(); ++vertex) {
    const auto& [bones, weights] = mesh.boneWeights[vertex];
    for (size_t i = 0; i < bones.size(); ++i) {
      // Unused slots still name a bone, often bone 0, whose box they would otherwise stretch.
      if (weights[i] > 0) mesh.boneBounds[bones[i]].Include(mesh.positions[vertex]);
    }
  }
}

}  // namespace

void Mesh::RecomputeNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    const uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
    // Left unnormalized: its length is twice the triangle's area, so large triangles weigh more in
    // the sum.
    const Vec3 face = glm::cross(positions.at(b) - positions.at(a), positions.at(c) - positions.at(a));
    for (uint32_t corner : {a, b, c}) normals[corner] += face;
  }
  // A vertex of no triangle, or only of flat ones, has no direction to normalize and points up.
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(normal);
}

MeshPtr Share(Mesh mesh) {
  if (mesh.subMeshes.empty()) mesh.subMeshes = {{0, static_cast<uint32_t>(mesh.indices.size())}};
  Check(mesh);
  Measure(mesh);
  return std::make_shared<const Mesh>(std::move(mesh));
}

MeshPtr BoxMesh(Vec3 size) {
  Mesh box;
  box.name = "box";
  const glm::mat3 axes(1);
  for (int face = 0; face < 6; ++face) {
    const float side = face < 3 ? 1 : -1;
    const Vec3 out = axes[face % 3] * side;
    // Flipping this axis along with the side keeps across × along equal to out, so one corner
    // order suits all six faces.
    const Vec3 across = axes[(face + 1) % 3] * side;
    const Vec3 along = axes[(face + 2) % 3];
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) box.indices.push_back(face * 4 + corner);
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      box.positions.push_back((out / 2.f + across * (uv.x - 0.5f) + along * (uv.y - 0.5f)) * size);
      box.normals.push_back(out);
      box.uvs.push_back(uv);
    }
  }
  return Share(std::move(box));
}

}  // namespace engine
