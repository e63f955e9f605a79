/*
 * Gathers the meshes below an object and merges them into a single mesh, drawn by a renderer on
 * that object. Both ways of merging start from the same list of parts, leave the object as it is
 * when the list is empty, and can take their materials from the first part alone. Parts put under
 * one object should therefore look alike. The merge that runs by itself destroys its parts, so
 * whatever is still wanted from them has to be read before it.
 */
#include "battle/scenery/combine_meshes.h"

#include "engine/assets/mesh_merge.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/merge.h"

namespace battle {

using namespace engine;

namespace {

// The root's own renderer is left out because it holds the result: merging again would otherwise
// add the earlier mesh to itself.
std::vector<Ref<MeshRenderer>> PartsBelow(Object& root) {
  auto parts = root.GetAllInChildren<MeshRenderer>();
  std::erase_if(parts, [&](const auto& part) { return &part->object() == &root || !part->mesh; });
  return parts;
}

}  // namespace

void CombineMeshes::OnCreate() { object().GetOrAdd<MeshRenderer>(); }

// An object with a collider of its own is only there to be hit.
void CombineMeshes::OnEnable() {
  if (object().Get<MeshCollider>() || object().Get<BoxCollider>()) {
    object().Get<MeshRenderer>()->SetEnabled(false);
  }
}

void CombineMeshes::CombineWithLightMap() {
  // Removal comes before the early return, so an object with nothing to merge loses the component
  // as well.
  Remove();
  const auto parts = PartsBelow(object());
  if (parts.empty()) return;

  auto& own = *object().Get<MeshRenderer>();
  // Vertices must be relative to this object, since its own transform is applied again when it
  // draws. With the object at x = 10, a part at x = 12 is merged at x = 2 and still appears at 12.
  const Mat4 toOwn = glm::inverse(object().WorldMatrix());
  std::vector<MeshPiece> pieces;
  // One renderer has one lightmap index, so the last part that has one decides. Parts have to
  // share a lightmap, and -1 remains when none is lit.
  own.lightmapIndex = -1;
  for (const auto& part : parts) {
    pieces.push_back({part->mesh, toOwn * part->object().WorldMatrix(), part->lightmapScaleOffset, {}, {}});
    if (part->lightmapIndex != -1) own.lightmapIndex = part->lightmapIndex;
    part->object().Destroy();
  }
  Mesh merged = MergeMeshes(pieces);
  merged.RecomputeNormals();
  own.mesh = Share(std::move(merged));
  // Materials set beforehand, as by `GetChildMaterial`, are kept.
  if (own.materials.empty()) own.materials = parts.front()->materials;
  SetEnabled(false);  // it must not start and merge again
}

void CombineMeshes::CombineMesh() {
  const auto parts = PartsBelow(object());
  if (parts.empty()) return;
  // Moving the object to the origin takes its children along, so each is first pushed out by the
  // same distance. Under an object at x = 10, a child at 12 goes to 22 and then back to 12.
  for (const auto& child : object().Children()) child->SetPosition(child->Position() + object().Position());
  object().SetPosition(kZero);
  object().SetRotation(kNoRotation);

  std::vector<MeshPiece> pieces;
  for (const auto& part : parts) {
    pieces.push_back({part->mesh, part->object().WorldMatrix(), {1, 1, 0, 0}, {}, {}});
    part->SetEnabled(false);
  }
  auto& own = *object().Get<MeshRenderer>();
  own.mesh = Share(MergeMeshes(pieces));
  own.materials = parts.front()->materials;
  own.lightmapIndex = parts.front()->lightmapIndex;
  own.lightmapScaleOffset = parts.front()->lightmapScaleOffset;
}

void CombineMeshes::GetChildMaterial() {
  const auto parts = PartsBelow(object());
  if (!parts.empty()) object().Get<MeshRenderer>()->materials = parts.front()->materials;
  Log::Info("添加完毕");  // done adding
}

void StaticCombine::OnCreate() { BatchStatic(object()); }

}  // namespace battle
