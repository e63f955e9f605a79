/*
 * Replaces the meshes of several renderers with one, by describing each source as a MeshPiece that
 * says into which merged material and bone slots its own go. SlotOf hands out these numbers while
 * it fills the merged lists, so lists and numbers agree. MergeSkinned reuses merged meshes through
 * MergedFigures; BatchStatic first sorts renderers by BatchKind and then merges each group in
 * AddBatch.
 */
#include "engine/render/merge.h"

#include <algorithm>

#include "engine/assets/mesh_merge.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr float kCellSize = 16;               // metres: how far apart the meshes of one batch may be
constexpr size_t kMostBatchedIndices = 4500;  // a bigger mesh is worth a draw, and being culled alone

// The place of `item` in the list, to which it is added when it is new.
template <typename Item>
int SlotOf(std::vector<Item>& list, const Item& item) {
  // With A and B in the list, B gives 1, while C gives 2 and is appended. Places that were handed
  // out stay valid, as nothing is removed or moved.
  const auto slot = std::ranges::find(list, item) - list.begin();
  if (slot == std::ssize(list)) list.push_back(item);
  return static_cast<int>(slot);
}

// For each of the renderer's sub-meshes, the place of its material among `materials`.
std::vector<int> MaterialSlots(const MeshRenderer& renderer, std::vector<Material>& materials) {
  std::vector<int> slots;
  for (size_t index = 0; index < renderer.mesh->subMeshes.size(); ++index) {
    slots.push_back(SlotOf(materials, renderer.MaterialOf(index)));
  }
  return slots;
}

// The merged figures that are still in use.
class MergedFigures {
 public:
  MeshPtr Get(const std::vector<MeshPiece>& pieces) {
    // Dropping the dead entries first means that an entry found below still has a mesh to lock.
    std::erase_if(entries_, [](const Entry& entry) { return entry.merged.expired(); });
    const auto found = std::ranges::find(entries_, pieces, &Entry::pieces);
    if (found != entries_.end()) return found->merged.lock();
    const MeshPtr merged = Share(MergeMeshes(pieces));
    entries_.push_back({pieces, merged});
    return merged;
  }

 private:
  struct Entry {
    std::vector<MeshPiece> pieces;
    // Weak, so that this list does not keep a merged mesh alive once no renderer uses it.
    std::weak_ptr<const Mesh> merged;
  };
  std::vector<Entry> entries_;
};

// What the members of one batch have in common.
struct BatchKind {
  glm::ivec3 cell;
  int lightmapIndex;
  Color tint;
  bool operator==(const BatchKind&) const = default;
};

// Meshes with bind poses stay out because AddBatch places each piece by one matrix. Without
// materials, MaterialOf would have nothing to return.
bool CanBeBatched(const MeshRenderer& renderer) {
  return renderer.IsEnabled() && renderer.mesh && renderer.mesh->bindPoses.empty() &&
         renderer.mesh->indices.size() <= kMostBatchedIndices && !renderer.materials.empty() &&
         std::ranges::none_of(renderer.materials, &Material::IsBlended);
}

void AddBatch(Object& root, const BatchKind& kind, const std::vector<MeshRenderer*>& members) {
  auto& batch = root.AddChild("batch").Add<MeshRenderer>();
  batch.lightmapIndex = kind.lightmapIndex;
  batch.tint = kind.tint;
  // Vertices are stored relative to the root, because the batch hangs below it and its own world
  // matrix is applied again when it is drawn.
  const Mat4 worldToRoot = glm::inverse(root.WorldMatrix());
  std::vector<MeshPiece> pieces;
  for (MeshRenderer* member : members) {
    pieces.push_back({.mesh = member->mesh,
                      .transform = worldToRoot * member->object().WorldMatrix(),
                      .lightmapScaleOffset = member->lightmapScaleOffset,
                      .subMeshSlots = MaterialSlots(*member, batch.materials)});
    member->SetEnabled(false);
  }
  batch.mesh = Share(MergeMeshes(pieces));
}

}  // namespace

void MergeSkinned(std::span<SkinnedRenderer* const> parts, SkinnedRenderer& merged) {
  std::vector<std::pair<Ref<Object>, Mat4>> joints;
  std::vector<Material> materials;
  std::vector<MeshPiece> pieces;
  for (const SkinnedRenderer* part : parts) {
    if (!part->mesh || part->materials.empty()) continue;
    MeshPiece piece{.mesh = part->mesh, .subMeshSlots = MaterialSlots(*part, materials)};
    for (size_t bone = 0; bone < part->mesh->bindPoses.size(); ++bone) {
      // A joint is a bone together with its bind pose: two parts that bind the same bone
      // differently get two slots for it, as each needs its own skin matrix.
      piece.boneSlots.push_back(SlotOf(joints, {part->bones.at(bone), part->mesh->bindPoses[bone]}));
    }
    pieces.push_back(std::move(piece));
  }
  // The pieces hold slot numbers, not the bones or materials themselves. Two figures with
  // skeletons of their own can therefore share a mesh, while the lists set below stay separate.
  merged.mesh = Service<MergedFigures>().Get(pieces);
  merged.materials = std::move(materials);
  merged.bones.clear();
  for (const auto& [bone, bindPose] : joints) merged.bones.push_back(bone);
}

void BatchStatic(Object& root) {
  std::vector<BatchKind> kinds;
  std::vector<std::vector<MeshRenderer*>> members;
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (!CanBeBatched(*renderer)) continue;
    // Rounding down puts 20 m in cell 1 and -3 m in cell -1; cutting off the fraction would put -3
    // and 3 together in a cell twice as wide.
    const glm::ivec3 cell = glm::floor(Flat(renderer->WorldBounds().Center()) / kCellSize);
    // The lightmap index and the tint belong to a whole renderer, so members of a batch must agree
    // on them.
    const int slot = SlotOf(kinds, {cell, renderer->lightmapIndex, renderer->tint});
    members.resize(kinds.size());
    members[slot].push_back(renderer.Get());
  }
  for (size_t slot = 0; slot < kinds.size(); ++slot) {
    // A renderer alone in its group would save no draw, so it stays as it is.
    if (members[slot].size() > 1) AddBatch(root, kinds[slot], members[slot]);
  }
}

}  // namespace engine
