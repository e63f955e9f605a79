// Checked access to a parsed glTF file, and the readers of its parts. Every fault throws an Error
// with the reason, to which ReadModel adds the file's name.
#pragma once

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/color_space.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/model.h"
#include "engine/core/error.h"

namespace engine::gltf {

using File = tinygltf::Model;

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
std::vector<Vec4> ReadVectors(const File& file, int accessor, Vec4 blank = Vec4(0));
std::vector<Mat4> ReadMatrices(const File& file, int accessor);
std::vector<uint32_t> ReadIndices(const File& file, int accessor);

// A list of numbers in the JSON, which may be left out.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 blank);

// glTF is right-handed; game space is its mirror image in x.
inline Vec3 MirrorPoint(Vec3 point) { return {-point.x, point.y, point.z}; }
inline Vec4 MirrorRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

// glTF's colours are linear; the renderer works in display values.
inline Vec4 ToDisplay(Vec4 linear) { return glm::convertLinearToSRGB(linear); }

std::vector<Material> ReadMaterials(const File& file);

// Fills in a node's mesh, materials and bones.
void ReadMesh(const File& file, const tinygltf::Node& source, const std::vector<Material>& materials,
              ModelNode& node, Undrawn& undrawn);

Clips ReadClips(const File& file, const std::vector<ModelNode>& nodes);

}  // namespace engine::gltf
