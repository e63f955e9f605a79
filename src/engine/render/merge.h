// Joins renderers, so that many things cost one draw. For bare meshes see assets/mesh_merge.h.
#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"

namespace engine {

// Gives `merged` the meshes, materials and bones of all the parts, which are left as they are.
// Parts with equal materials become one sub-mesh, and bones that they share are listed once.
// Figures made of the same parts share one merged mesh, so calling this at every spawn is cheap.
void MergeSkinned(std::span<SkinnedRenderer* const> parts, SkinnedRenderer& merged);

// Merges the small rigid meshes at and below `root`, neighbours with neighbours so that what is out
// of view is still culled. The merged meshes hang below `root` and the renderers that they replace
// are switched off: moving or hiding those objects shows no more. Set lightmap indices first.
void BatchStatic(Object& root);

}  // namespace engine
