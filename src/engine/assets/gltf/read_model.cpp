#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/assets/files.h"
#include "engine/assets/gltf/file_internal.h"

namespace engine {
namespace gltf {
namespace {

void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
  Vec3 position = ToVector(source.translation, Vec4(0));
  Vec4 rotation = ToVector(source.rotation, {0, 0, 0, 1});
  node.scale = ToVector(source.scale, Vec4(1));
  if (source.matrix.size() == 16) {
    const Mat4 matrix = glm::make_mat4(source.matrix.data());
    glm::mat3 axes(matrix);
    for (int axis = 0; axis < 3; ++axis) node.scale[axis] = glm::length(axes[axis]);
    if (glm::determinant(axes) < 0) node.scale.x *= -1;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.scale[axis] == 0 ? 1 : node.scale[axis];
    const Quat turn = glm::quat_cast(axes);
    position = matrix[3];
    rotation = {turn.x, turn.y, turn.z, turn.w};
  }
  rotation = MirrorRotation(rotation);
  node.position = MirrorPoint(position);
  node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

std::vector<ModelNode> ReadNodes(const File& file) {
  const std::vector<Material> materials = ReadMaterials(file);
  std::vector<ModelNode> nodes;
  std::map<std::pair<int, int>, ModelNode> byMeshAndSkin;  // so that copies share one mesh
  for (const tinygltf::Node& source : file.nodes) {
    const auto [shown, isNew] = byMeshAndSkin.try_emplace({source.mesh, source.skin});
    if (isNew && source.mesh >= 0) ReadMesh(file, source, materials, shown->second);
    ModelNode node = shown->second;
    node.name = source.name.empty() ? fmt::format("node{}", nodes.size()) : source.name;
    node.children = source.children;
    ReadTransform(source, node);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

// The nodes without a parent. Refuses nodes that do not form trees.
std::vector<int> FindRoots(const std::vector<ModelNode>& nodes) {
  std::vector<int> parentCounts(nodes.size());
  for (const ModelNode& node : nodes) {
    for (int child : node.children) {
      if (At(parentCounts, child, "child node") > 0) throw Error("a node has two parents");
      ++parentCounts[child];
    }
  }
  std::vector<int> roots;
  for (int index = 0; index < std::ssize(nodes); ++index) {
    if (parentCounts[index] == 0) roots.push_back(index);
  }
  std::vector<int> reached = roots;
  for (size_t next = 0; next < reached.size(); ++next) {
    const std::vector<int>& children = nodes[reached[next]].children;
    reached.insert(reached.end(), children.begin(), children.end());
  }
  if (reached.size() != nodes.size()) throw Error("a node is its own ancestor");
  return roots;
}

}  // namespace
}  // namespace gltf

ModelPtr ReadModel(std::string_view path) {
  const std::string bytes = ReadAsset(path);
  try {
    const gltf::File file = gltf::Parse(path, bytes);
    Model model;
    model.path = path;
    model.nodes = gltf::ReadNodes(file);
    model.roots = gltf::FindRoots(model.nodes);
    model.clips = gltf::ReadClips(file, model.nodes);
    return std::make_shared<const Model>(std::move(model));
  } catch (const std::exception& fault) {
    throw Error("{}: {}", path, fault.what());
  }
}

}  // namespace engine
