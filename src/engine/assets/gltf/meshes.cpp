/*
 * Turns the triangle primitives of one glTF mesh into the single mesh, material list and bone list
 * of a node, mirrored into game space on the way. ReadMesh reads the skin first, since its bind
 * poses decide whether the primitives are read with bone weights. Each primitive then becomes a
 * checked mesh of its own, and several are merged at the end with one sub-mesh slot apiece. The
 * counters in the file add up over all calls, so the bounds hold for the whole model.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

#include "engine/assets/gltf/file_internal.h"
#include "engine/assets/mesh_merge.h"

namespace engine::gltf {
namespace {

// Scales four weights to bytes that add up to exactly 255. Rounding down loses a little, which
// goes to the largest: 0.5, 0.25, 0.25, 0 become 127, 63, 63, 0, and the missing 2 make the first
// 129. If all weights are zero, the first joint gets the full 255.
BoneWeights ToBoneWeights(Vec4 joints, Vec4 weights) {
  weights = glm::max(weights, Vec4(0));
  // The floor keeps all-zero weights from dividing by zero.
  const float total = std::max(weights.x + weights.y + weights.z + weights.w, 1e-6f);
  BoneWeights result;
  int missing = 255;
  for (int i = 0; i < 4; ++i) {
    // Clamped first because casting a float outside a byte's range is undefined.
    result.bones[i] = static_cast<uint8_t>(std::clamp(joints[i], 0.f, 255.f));
    result.weights[i] = static_cast<uint8_t>(weights[i] / total * 255);
    missing -= result.weights[i];
  }
  *std::ranges::max_element(result.weights) += missing;
  return result;
}

// One primitive as a mesh of its own.
class PrimitiveReader {
 public:
  PrimitiveReader(const File& file, const tinygltf::Primitive& primitive)
      : file_(file), primitive_(primitive) {}

  Mesh Read(bool isSkinned) const {
    const auto flat = [](Vec4 value) { return Vec2(value); };
    const auto mirrored = [](Vec4 value) { return MirrorPoint(value); };
    // Spent before any list is copied, and again for each primitive, even one that names the same
    // accessor as another.
    Spend(file_.vertices, Attribute("POSITION", kBlank).size(), kMostVertices, "meshes' vertices");
    Mesh mesh;
    mesh.positions = List("POSITION", mirrored);
    mesh.normals = List("NORMAL", mirrored);
    // A mirror reverses the cross product of normal and tangent, so the sign in w that orients the
    // bitangent flips too.
    mesh.tangents = List("TANGENT", [](Vec4 value) { return Vec4(MirrorPoint(value), -value.w); });
    mesh.uvs = List("TEXCOORD_0", flat);
    mesh.lightmapUvs = List("TEXCOORD_1", flat);
    mesh.colors = List("COLOR_0", [](Vec4 linear) { return ToPixel(ToDisplay(linear)); });
    if (isSkinned) mesh.boneWeights = Weights();
    mesh.indices = Indices(mesh.positions.size());
    return mesh;
  }

 private:
  // Gives colours without alpha an opaque one, and tangents without a sign a positive one before
  // mirroring.
  static constexpr Vec4 kBlank{0, 0, 0, 1};

  // An attribute that the primitive lacks reads as an empty list, static so that the reference
  // outlives the call.
  const std::vector<Vec4>& Attribute(const std::string& name, Vec4 blank = Vec4(0)) const {
    static const std::vector<Vec4> kNone;
    const auto found = primitive_.attributes.find(name);
    if (found == primitive_.attributes.end()) return kNone;
    return ReadVectors(file_, found->second, blank);
  }

  template <typename Convert>
  auto List(const std::string& name, Convert convert) const -> std::vector<decltype(convert(Vec4()))> {
    const std::vector<Vec4>& values = Attribute(name, kBlank);
    std::vector<decltype(convert(Vec4()))> list(values.size());
    std::ranges::transform(values, list.begin(), convert);
    return list;
  }

  std::vector<BoneWeights> Weights() const {
    const std::vector<Vec4>&joints = Attribute("JOINTS_0"), &weights = Attribute("WEIGHTS_0");
    // The transform below would stop at the shorter list and leave the remaining vertices without
    // weights, so unequal lengths are refused.
    if (joints.empty() || joints.size() != weights.size()) {
      throw Error("a skinned mesh lacks joints or weights");
    }
    std::vector<BoneWeights> list(joints.size());
    std::ranges::transform(joints, weights, list.begin(), ToBoneWeights);
    return list;
  }

  // Mirroring turns triangles inside out, so two corners of each change places.
  std::vector<uint32_t> Indices(size_t vertexCount) const {
    // Without an index accessor, every three vertices in a row form a triangle.
    std::vector<uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive_.indices >= 0) {
      const size_t count = At(file_.accessors, primitive_.indices, "accessor").count;
      // The accessor's own count is spent before its indices are read, so an oversized list is
      // refused first.
      Spend(file_.indices, count, kMostIndices, "meshes' indices");
      indices = ReadIndices(file_, primitive_.indices);
    }
    // Corners 0 1 2 3 4 5 become 0 2 1 3 5 4. An incomplete last triangle passes through here and
    // is refused by Share.
    for (size_t last = 2; last < indices.size(); last += 3) std::swap(indices[last - 1], indices[last]);
    return indices;
  }

  const File& file_;
  const tinygltf::Primitive& primitive_;
};

// Without its matrices, each joint's bind pose is where the mesh itself stands.
std::vector<Mat4> ReadBindPoses(const File& file, const tinygltf::Skin& skin) {
  if (skin.inverseBindMatrices < 0) return std::vector<Mat4>(skin.joints.size(), Mat4(1));
  const std::vector<Mat4>& matrices = ReadMatrices(file, skin.inverseBindMatrices);
  if (matrices.size() < skin.joints.size()) throw Error("a skin has fewer bind poses than joints");
  const Mat4 mirror = glm::scale(Mat4(1), MirrorPoint(Vec3(1)));
  std::vector<Mat4> poses(skin.joints.size());
  // The mirror is its own inverse: a point goes back to glTF's space, through the matrix, and into
  // game space again. A translation of (1, 2, 3) becomes (-1, 2, 3).
  for (size_t joint = 0; joint < poses.size(); ++joint) poses[joint] = mirror * matrices[joint] * mirror;
  return poses;
}

std::string_view ModeName(int mode) {
  static constexpr std::pair<int, std::string_view> kNames[] = {
      {TINYGLTF_MODE_POINTS, "points"},
      {TINYGLTF_MODE_LINE, "lines"},
      {TINYGLTF_MODE_LINE_LOOP, "line loops"},
      {TINYGLTF_MODE_LINE_STRIP, "line strips"},
      {TINYGLTF_MODE_TRIANGLE_STRIP, "triangle strips"},
      {TINYGLTF_MODE_TRIANGLE_FAN, "triangle fans"}};
  const auto* found = std::ranges::find(kNames, mode, &std::pair<int, std::string_view>::first);
  return found == std::end(kNames) ? "primitives of an unknown mode" : found->second;
}

}  // namespace

void ReadMesh(const File& file, const tinygltf::Node& source, Materials& materials, ModelNode& node,
              Undrawn& undrawn) {
  const tinygltf::Mesh& mesh = At(file.meshes, source.mesh, "mesh");
  std::vector<Mat4> bindPoses;
  if (source.skin >= 0) {
    const tinygltf::Skin& skin = At(file.skins, source.skin, "skin");
    if (skin.joints.size() > kMaxBones) {
      throw Error("skin {} has {} joints, more than the {} that the skinning supports", source.skin,
                  skin.joints.size(), kMaxBones);
    }
    // Called only for its range check, as the joints are kept as node indices.
    for (int joint : skin.joints) At(file.nodes, joint, "joint");
    node.bones = skin.joints;
    bindPoses = ReadBindPoses(file, skin);
  }
  // Every piece carries the whole skin in the same order, so bone i of a piece is bone i of the
  // merged mesh.
  std::vector<int> boneSlots(bindPoses.size());
  std::iota(boneSlots.begin(), boneSlots.end(), 0);

  std::vector<MeshPiece> pieces;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
      undrawn.emplace(ModeName(primitive.mode));
      continue;
    }
    // A skin without joints yields no bind poses, and its mesh is then read as an unskinned one.
    Mesh part = PrimitiveReader(file, primitive).Read(!bindPoses.empty());
    part.name = mesh.name;
    part.bindPoses = bindPoses;
    // The slot is the piece's own place in the list, matching its entry in the node's materials.
    // Skipped primitives take neither: triangles, lines, triangles give slots 0 and 1 and two
    // materials.
    pieces.push_back({.mesh = Share(std::move(part)),
                      .subMeshSlots = {static_cast<int>(pieces.size())},
                      .boneSlots = boneSlots});
    node.materials.push_back(primitive.material < 0 ? Material() : materials.Get(primitive.material));
  }
  // With nothing to draw, the node's mesh stays null.
  if (pieces.empty()) return;
  node.mesh = pieces.size() == 1 ? pieces[0].mesh : Share(MergeMeshes(pieces));
}

}  // namespace engine::gltf
