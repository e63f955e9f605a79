#include <fmt/ranges.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/assets/files.h"
#include "engine/assets/gltf/file_internal.h"
#include "engine/core/log.h"

namespace engine {
namespace gltf {
namespace {

constexpr int kDeepestNode = 128;    // the copy of a model and the scene itself walk trees by recursion
constexpr float kMostShear = 1e-3f;  // the cosine of the angle between two axes that should be square

bool IsSheared(const glm::mat3& axes) {
  const auto skew = [&](int a, int b) { return std::abs(glm::dot(axes[a], axes[b])) > kMostShear; };
  return skew(0, 1) || skew(1, 2) || skew(0, 2);
}

// A matrix is taken apart into a position, a rotation and a scale, which lose any shear.
void ReadTransform(const tinygltf::Node& source, ModelNode& node, Undrawn& undrawn) {
  Vec3 position = ToVector(source.translation, Vec4(0));
  Vec4 rotation = ToVector(source.rotation, {0, 0, 0, 1});
  node.scale = ToVector(source.scale, Vec4(1));
  if (source.matrix.size() == 16) {
    const Mat4 matrix = glm::make_mat4(source.matrix.data());
    glm::mat3 axes(matrix);
    for (int axis = 0; axis < 3; ++axis) node.scale[axis] = glm::length(axes[axis]);
    if (glm::determinant(axes) < 0) node.scale.x *= -1;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.scale[axis] == 0 ? 1 : node.scale[axis];
    if (IsSheared(axes)) undrawn.insert(fmt::format("shear of node \"{}\"", node.name));
    const Quat turn = glm::quat_cast(axes);
    position = matrix[3];
    rotation = {turn.x, turn.y, turn.z, turn.w};
  }
  rotation = MirrorRotation(rotation);
  node.position = MirrorPoint(position);
  node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

std::vector<ModelNode> ReadNodes(const File& file, Undrawn& undrawn) {
  Materials materials(file);
  std::vector<ModelNode> nodes;
  std::map<std::pair<int, int>, ModelNode> byMeshAndSkin;  // so that copies share one mesh
  for (const tinygltf::Node& source : file.nodes) {
    const auto [shown, isNew] = byMeshAndSkin.try_emplace({source.mesh, source.skin});
    if (isNew && source.mesh >= 0) ReadMesh(file, source, materials, shown->second, undrawn);
    ModelNode node = shown->second;
    node.name = source.name.empty() ? fmt::format("node{}", nodes.size()) : source.name;
    node.children = source.children;
    ReadTransform(source, node, undrawn);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

// The nodes without a parent. Refuses nodes that do not form trees, or trees too deep to copy.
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
  std::vector<std::pair<int, int>> reached;  // nodes and their depths, parents first
  for (int root : roots) reached.emplace_back(root, 0);
  for (size_t next = 0; next < reached.size(); ++next) {
    const auto [parent, depth] = reached[next];
    if (depth >= kDeepestNode) throw Error("its nodes are nested more than {} deep", kDeepestNode);
    for (int child : nodes[parent].children) reached.emplace_back(child, depth + 1);
  }
  if (reached.size() != nodes.size()) throw Error("a node is its own ancestor");
  return roots;
}

// Names for the artist what the file holds that will not be seen.
void WarnOfUndrawn(std::string_view path, const std::vector<ModelNode>& nodes, const Undrawn& undrawn) {
  if (std::ranges::none_of(nodes, [](const ModelNode& node) { return node.mesh != nullptr; })) {
    Log::Warning(fmt::format("{}: there is no mesh in it to draw", path));
  }
  if (!undrawn.empty()) {
    Log::Warning(fmt::format("{}: the engine does not draw its {}", path, fmt::join(undrawn, ", ")));
  }
}

}  // namespace
}  // namespace gltf

ModelPtr ReadModel(std::string_view path) {
  const std::string bytes = ReadAsset(path);
  try {
    const gltf::File file = gltf::Parse(path, bytes);
    Model model;
    model.path = path;
    gltf::Undrawn undrawn;
    model.nodes = gltf::ReadNodes(file, undrawn);
    model.roots = gltf::FindRoots(model.nodes);
    model.clips = gltf::ReadClips(file, model.nodes);
    gltf::WarnOfUndrawn(path, model.nodes, undrawn);
    return std::make_shared<const Model>(std::move(model));
  } catch (const std::exception& fault) {
    throw Error("{}: {}", path, fault.what());
  }
}

}  // namespace engine
