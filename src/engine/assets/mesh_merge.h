// Joins meshes into one, so that many things cost one draw.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/mesh.h"

namespace engine {

struct MeshPiece {
  MeshPtr mesh;
  Mat4 transform{1};
  Vec4 lightmapScaleOffset{1, 1, 0, 0};  // its lightmap UVs become UV * xy + zw
  std::vector<int> subMeshSlots;         // the sub-mesh that each of its own joins; none: the first
  std::vector<int> boneSlots;            // the bone that each of its own becomes; none: no skin

  bool operator==(const MeshPiece&) const = default;
};

// One mesh of all the pieces. Finish it with Share.
Mesh MergeMeshes(std::span<const MeshPiece> pieces);

}  // namespace engine
