// Triangle meshes in game space. Build a `Mesh`, then share it as a `MeshPtr`, which never changes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bounds.h"
#include "engine/assets/picture.h"
#include "engine/core/math.h"

namespace engine {

// The most bones that one skinned mesh may have.
constexpr size_t kMaxBones = 64;

struct BoneWeights {
  std::array<uint8_t, 4> bones{};    // indices into the bind poses
  std::array<uint8_t, 4> weights{};  // add up to 255
};

// A run of `Mesh::indices` that is drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// Each per-vertex list is either empty or as long as `positions`.
struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;     // carried along; drawing does not use them
  std::vector<Vec2> uvs;          // (0, 0) is the picture's top left
  std::vector<Vec2> lightmapUvs;  // likewise; the first set serves when there are none
  std::vector<Pixel> colors;
  std::vector<BoneWeights> boneWeights;
  std::vector<Mat4> bindPoses;     // from the mesh's space to each bone's
  std::vector<uint32_t> indices;   // three a triangle; cross(b - a, c - a) points out of its front
  std::vector<SubMesh> subMeshes;  // Share makes one of all triangles when there are none
  Bounds bounds;                   // set by Share, as are the next
  std::vector<Bounds> boneBounds;  // of the vertices that each bone moves

  // Sets each normal to the mean of the faces around its vertex.
  void RecomputeNormals();
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Finishes a mesh for use. Throws an Error when its lists do not fit together.
MeshPtr Share(Mesh mesh);

// A box around the origin with flat faces.
MeshPtr BoxMesh(Vec3 size);

}  // namespace engine
