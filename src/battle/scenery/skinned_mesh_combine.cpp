/*
 * Merges a figure's skinned parts into one renderer on the bone root and lets a second renderer
 * share the result.
 */
#include "battle/scenery/skinned_mesh_combine.h"

#include "engine/render/merge.h"

namespace battle {

using namespace engine;

void SkinnedMeshCombine::Combine() {
  if (!boneRoot) return;
  std::vector<SkinnedRenderer*> parts;
  for (const auto& part : boneRoot->GetAllInChildren<SkinnedRenderer>(Among::kAll)) {
    // The two merged renderers are no parts; otherwise a second call would merge the earlier
    // result in again.
    if (&part->object() == boneRoot.Get() || &part->object() == IceBodyRoot.Get()) continue;
    part->SetEnabled(false);
    parts.push_back(part.Get());
  }
  auto& merged = boneRoot->GetOrAdd<SkinnedRenderer>();
  MergeSkinned(parts, merged);

  if (!IceBodyRoot) return;
  auto& ice = IceBodyRoot->GetOrAdd<SkinnedRenderer>();
  // Mesh and bones are handed over after each merge, so the ice look follows the current parts.
  ice.mesh = merged.mesh;
  ice.bones = merged.bones;
  ice.materials = {iceMaterial};
}

}  // namespace battle
