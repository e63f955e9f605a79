/*
 * Hands meshes to the draw queue with a world-space box and, for skinned ones, a matrix for each
 * bone. The skinned Submit works the matrices out once and uses them for both the box and the
 * draw.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

// A vertex is a blend of where its bones would each put it, so it lies within all those boxes together.
Bounds PosedBounds(const Mesh& mesh, std::span<const Mat4> skin) {
  Bounds posed;
  // There is one matrix for each bind pose, so the mesh needs at least as many bone boxes.
  for (size_t bone = 0; bone < skin.size(); ++bone) {
    posed.Include(mesh.boneBounds[bone].Transformed(skin[bone]));
  }
  return posed;
}

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->bounds.Transformed(object().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawQueue& queue) const {
  if (mesh) queue.AddMesh(*this, WorldBounds());
}

std::vector<Mat4> SkinnedRenderer::SkinMatrices() const {
  // Zero scale draws all that hangs on a missing bone into the object's position, where its
  // triangles have no area.
  const Mat4 shrunk = ComposeMatrix(object().Position(), kNoRotation, kZero);
  std::vector<Mat4> skin(mesh->bindPoses.size(), shrunk);
  for (size_t bone = 0; bone < std::min(skin.size(), bones.size()); ++bone) {
    // The bind pose takes a vertex into the bone's space, and the bone's matrix takes it from
    // there into the world.
    if (bones[bone]) skin[bone] = bones[bone]->WorldMatrix() * mesh->bindPoses[bone];
  }
  return skin;
}

Bounds SkinnedRenderer::WorldBounds() const { return mesh ? PosedBounds(*mesh, SkinMatrices()) : Bounds(); }

void SkinnedRenderer::Submit(DrawQueue& queue) const {
  if (!mesh) return;
  const std::vector<Mat4> skin = SkinMatrices();
  queue.AddMesh(*this, PosedBounds(*mesh, skin), skin);
}

void SetTint(Object& root, Color tint) {
  for (const auto& drawable : root.GetAllInChildren<Drawable>(Among::kAll)) drawable->tint = tint;
}

void SetFlash(Object& root, Color flash) {
  for (const auto& renderer : root.GetAllInChildren<MeshRenderer>(Among::kAll)) renderer->flash = flash;
}

Bounds MeshBounds(Object& root) {
  Bounds all;
  for (const auto& renderer : root.GetAllInChildren<MeshRenderer>()) all.Include(renderer->WorldBounds());
  return all;
}

}  // namespace engine
