/*
 * Joins meshes by appending each piece's vertices, moved by its transform, to shared lists. A
 * piece's triangles go in before its vertices, as the vertex count so far is what its indices are
 * shifted by. Triangles wait in one list for each slot until the last piece is in, so that each
 * sub-mesh becomes a single run of indices.
 */
#include "engine/assets/mesh_merge.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

// Appends a piece's values to a per-vertex list. As soon as any piece has values, the vertices of
// those that have none get `blank`.
template <typename Value, typename Convert = std::identity>
void Append(std::vector<Value>& list, const std::vector<Value>& values, size_t firstVertex,
            size_t vertexCount, Value blank, Convert convert = {}) {
  if (list.empty() && values.empty()) return;
  // This also fills in for earlier pieces: when 4 vertices without colours precede 3 with them,
  // the list grows from 0 to 7 blanks, and entries 4 to 6 are then overwritten.
  list.resize(firstVertex + vertexCount, blank);
  std::ranges::transform(values, list.begin() + firstVertex, convert);
}

void AppendVertices(Mesh& merged, const MeshPiece& piece) {
  const Mesh& mesh = *piece.mesh;
  const size_t first = merged.positions.size(), count = mesh.positions.size();
  // The inverse transpose keeps normals square to their faces under uneven scale: with x doubled,
  // (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
  const glm::mat3 turn = glm::inverseTranspose(glm::mat3(piece.transform));
  const Vec4 area = piece.lightmapScaleOffset;
  const bool borrowsUvs = mesh.lightmapUvs.empty() && area != Vec4(1, 1, 0, 0);

  Append(merged.positions, mesh.positions, first, count, Vec3(0),
         [&](Vec3 position) { return Vec3(piece.transform * Vec4(position, 1)); });
  Append(merged.normals, mesh.normals, first, count, Vec3(0, 1, 0),
         [&](Vec3 normal) { return glm::normalize(turn * normal); });
  Append(merged.tangents, mesh.tangents, first, count, Vec4(1, 0, 0, 1));
  Append(merged.uvs, mesh.uvs, first, count, Vec2(0));
  Append(merged.lightmapUvs, borrowsUvs ? mesh.uvs : mesh.lightmapUvs, first, count, Vec2(0),
         [&](Vec2 uv) { return uv * Vec2(area.x, area.y) + Vec2(area.z, area.w); });
  Append(merged.colors, mesh.colors, first, count, Pixel{255, 255, 255, 255});
  if (piece.boneSlots.empty()) return;
  Append(merged.boneWeights, mesh.boneWeights, first, count, BoneWeights(), [&](BoneWeights vertex) {
    // All four entries are looked up, even those of weight 0, and one with no slot throws.
    for (uint8_t& bone : vertex.bones) bone = static_cast<uint8_t>(piece.boneSlots.at(bone));
    return vertex;
  });
}

// The element at `slot`, for which the list is made long enough.
template <typename Element>
Element& Slot(std::vector<Element>& list, size_t slot) {
  if (slot >= list.size()) list.resize(slot + 1);
  return list[slot];
}

void AppendTriangles(std::vector<std::vector<uint32_t>>& bySlot, const MeshPiece& piece,
                     uint32_t firstVertex) {
  const Mesh& mesh = *piece.mesh;
  // A mirroring transform turns triangles inside out. Reading the run backwards turns them back: 0
  // 1 2 3 4 5 becomes 5 4 3 and 2 1 0, which needs a count that is a multiple of three.
  const bool isMirrored = glm::determinant(piece.transform) < 0;
  for (size_t own = 0; own < mesh.subMeshes.size(); ++own) {
    std::vector<uint32_t>& list = Slot(bySlot, piece.subMeshSlots.empty() ? 0 : piece.subMeshSlots.at(own));
    const auto [first, count] = mesh.subMeshes[own];
    for (uint32_t i = 0; i < count; ++i) {
      list.push_back(firstVertex + mesh.indices[first + (isMirrored ? count - 1 - i : i)]);
    }
  }
}

}  // namespace

Mesh MergeMeshes(std::span<const MeshPiece> pieces) {
  Mesh merged;
  if (!pieces.empty()) merged.name = pieces[0].mesh->name;
  std::vector<std::vector<uint32_t>> bySlot;
  for (const MeshPiece& piece : pieces) {
    AppendTriangles(bySlot, piece, static_cast<uint32_t>(merged.positions.size()));
    AppendVertices(merged, piece);
    for (size_t own = 0; own < piece.boneSlots.size(); ++own) {
      Slot(merged.bindPoses, piece.boneSlots[own]) = piece.mesh->bindPoses.at(own);
    }
  }
  // A slot that no piece filled still gets a sub-mesh, of no indices, so that later ones keep
  // their numbers.
  for (const std::vector<uint32_t>& list : bySlot) {
    merged.subMeshes.push_back(
        {static_cast<uint32_t>(merged.indices.size()), static_cast<uint32_t>(list.size())});
    merged.indices.insert(merged.indices.end(), list.begin(), list.end());
  }
  return merged;
}

}  // namespace engine
