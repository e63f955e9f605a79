// Checked access to a parsed glTF file, and the readers of its parts. Every fault throws an Error
// with the reason, to which ReadModel adds the file's name.
#pragma once

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <array>
#include <glm/gtc/color_space.hpp>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/model.h"
#include "engine/core/error.h"

namespace engine::gltf {

// The most that a file's meshes may hold, counting a mesh once however many nodes show it, but an
// accessor again for each primitive that names it: what is read is copied into each mesh, then onto the GPU.
constexpr size_t kMostVertices = size_t{1} << 20;
constexpr size_t kMostIndices = size_t{3} << 20;
constexpr size_t kMostKeys = size_t{1} << 20;       // of all the animation tracks
constexpr size_t kMostBindPoses = size_t{1} << 16;  // of all the skins, counting each accessor once

// The parsed file, with what has been read of it so far.
struct File : tinygltf::Model {
  // Each accessor is read once, however many primitives or tracks name it; by accessor and the blank
  // that filled in its missing components.
  mutable std::map<std::pair<int, std::array<float, 4>>, std::vector<Vec4>> vectors;
  mutable std::map<int, std::vector<Mat4>> matrices;  // by accessor, however many skins name it
  // What the meshes, tracks and skins read so far hold, against the bounds above.
  mutable size_t vertices = 0, indices = 0, keys = 0, bindPoses = 0;
  // Why the file of an image beside the model was not read, by the image's URI: the parser leaves such an
  // image empty, for its material to refuse should it be shown.
  std::map<std::string, std::string> unread;
};

// What a file holds that the engine does not draw, such as "lines", for a warning to the artist.
using Undrawn = std::set<std::string>;

// Parses a .glb or .gltf file of the asset folder. The buffers and images that it names must be regular
// files beside it, inside the asset folder.
File Parse(std::string_view path, const std::string& bytes);

template <typename Item>
const Item& At(const std::vector<Item>& items, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(items)) {
    throw Error("{} {} is out of range", what, index);
  }
  return items[index];
}

std::span<const unsigned char> ViewBytes(const File& file, int bufferView);

// An accessor's elements as floats. What they lack of `blank`'s four components is taken from it.
// A sparse accessor's elements are those of its buffer view, or zeros, with the ones it lists replaced.
const std::vector<Vec4>& ReadVectors(const File& file, int accessor, Vec4 blank = Vec4(0));
const std::vector<Mat4>& ReadMatrices(const File& file, int accessor);
std::vector<uint32_t> ReadIndices(const File& file, int accessor);

// A list of numbers in the JSON, which may be left out.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 blank);

// glTF is right-handed; game space is its mirror image in x.
inline Vec3 MirrorPoint(Vec3 point) { return {-point.x, point.y, point.z}; }
inline Vec4 MirrorRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

// glTF's colours are linear; the renderer works in display values.
inline Vec4 ToDisplay(Vec4 linear) { return glm::convertLinearToSRGB(linear); }

// Counts what was read against its bound; throws when it is passed.
void Spend(size_t& spent, size_t more, size_t most, std::string_view what);

// The file's materials, each made when a primitive first shows it. A picture is decoded once, however
// many images or textures name it, and only when a material that shows it is used.
class Materials {
 public:
  explicit Materials(const File& file);
  ~Materials();
  const Material& Get(int index);

 private:
  class Textures;
  const File& file_;
  std::unique_ptr<Textures> textures_;
  std::vector<std::optional<Material>> made_;
};

// Fills in a node's mesh, materials and bones.
void ReadMesh(const File& file, const tinygltf::Node& source, Materials& materials, ModelNode& node,
              Undrawn& undrawn);

Clips ReadClips(const File& file, const std::vector<ModelNode>& nodes);

}  // namespace engine::gltf
