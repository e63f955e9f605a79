/*
 * Looks up and measures the nodes of a model and copies them into a tree of objects. Copying takes
 * two passes over one `Copy`: AddTree makes the objects and notes each under its node's index,
 * then AddRenderers adds the meshes, since a skinned node may name bones anywhere in the tree.
 */
#include "engine/assets/model.h"

#include <algorithm>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/cache.h"
#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// One copy of a model's nodes. Renderers come last, when all the bones are there.
class Copy {
 public:
  // The list starts as all null, and an entry that stays null marks a node that was not copied.
  explicit Copy(const Model& model) : model_(model), objects_(model.nodes.size()) {}

  Object& AddTree(Object& parent, size_t index) {
    const ModelNode& node = model_.nodes[index];
    Object& object = parent.AddChild(node.name);
    object.SetLocalPose(node.position, node.rotation, node.scale);
    objects_[index] = &object;
    for (int child : node.children) AddTree(object, child);
    return object;
  }

  void AddRenderers() const {
    for (size_t index = 0; index < objects_.size(); ++index) {
      const ModelNode& node = model_.nodes[index];
      if (!objects_[index] || !node.mesh) continue;
      MeshRenderer& renderer = AddRenderer(*objects_[index], node.bones);
      renderer.mesh = node.mesh;
      renderer.materials = node.materials;
    }
  }

 private:
  MeshRenderer& AddRenderer(Object& object, const std::vector<int>& bones) const {
    const auto isLeftBehind = [this](int bone) { return !objects_[bone]; };
    // One missing bone is enough to give up the skin: with bones 4 and 5, a copy that starts at
    // node 5 has no object for 4.
    if (bones.empty() || std::ranges::any_of(bones, isLeftBehind)) return object.Add<MeshRenderer>();
    auto& skinned = object.Add<SkinnedRenderer>();
    // The order must stay that of the bind poses, as the vertices name their bones by index.
    for (int bone : bones) skinned.bones.emplace_back(objects_[bone]);
    return skinned;
  }

  const Model& model_;
  std::vector<Object*> objects_;  // by node
};

}  // namespace

const ModelNode& Model::Node(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &ModelNode::name);
  if (found == nodes.end()) throw Error("{}: there is no node \"{}\"", path, name);
  return *found;
}

Bounds Model::BoundsBelow(std::string_view name) const {
  // The lambda is handed itself as `self`, by which it recurses. The node asked for starts at the
  // identity, so its own pose does not count.
  const auto measure = [this](const auto& self, const ModelNode& node, const Mat4& toTop) -> Bounds {
    Bounds bounds = node.mesh ? node.mesh->bounds.Transformed(toTop) : Bounds{};
    for (int index : node.children) {
      const ModelNode& child = nodes[index];
      // Scale applies first, then rotation, then position: an unturned child at x = 3 with scale 2
      // takes its point x = 1 to 5.
      const Mat4 toChild = glm::translate(Mat4(1), child.position) * glm::mat4_cast(child.rotation) *
                           glm::scale(Mat4(1), child.scale);
      bounds.Include(self(self, child, toTop * toChild));
    }
    return bounds;
  };
  return measure(measure, Node(name), Mat4(1));
}

ModelPtr LoadModel(std::string_view path) {
  return Service<Cache<Model>>().Get(path, [path] { return ReadModel(path); });
}

Object& AddModel(Object& parent, const Model& model) {
  Object& top = parent.AddChild(std::filesystem::path(model.path).stem());
  Copy copy(model);
  for (int root : model.roots) copy.AddTree(top, root);
  copy.AddRenderers();
  return top;
}

// The temporary pointer lives until the call returns, which keeps the model alive while it is
// copied.
Object& AddModel(Object& parent, std::string_view path) { return AddModel(parent, *LoadModel(path)); }

Object& AddModelNode(Object& parent, const Model& model, std::string_view node) {
  Copy copy(model);
  // Node returns a reference into `nodes`, so the difference of addresses is the index. An unknown
  // name throws before any object is added.
  Object& top = copy.AddTree(parent, &model.Node(node) - model.nodes.data());
  // Only the position is dropped; the node keeps its rotation and scale.
  top.SetLocalPosition(kZero);
  copy.AddRenderers();
  return top;
}

Object& AddModelNode(Object& parent, std::string_view path, std::string_view node) {
  return AddModelNode(parent, *LoadModel(path), node);
}

}  // namespace engine
