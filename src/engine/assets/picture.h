// Pictures in memory, and reading and writing them as PNG, JPEG and SVG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Display (sRGB-encoded) values; the colour is not multiplied by the alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Components beyond 0 and 1 are cut off.
inline Pixel ToPixel(Color color) {
  const glm::u8vec4 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row by row, the top row first

  static Picture Filled(int width, int height, Pixel pixel = {});
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The most pixels that a picture may have, as its header or an SVG's size gives them, before any is made.
constexpr std::int64_t kMostPixels = 4096 * 4096;
constexpr int kLongestSide = 16384;  // pixels

// Throws an Error that carries `name` when a picture of that size would be empty, too big, or so thin
// that a side of one pixel would make the other one too long.
void CheckPictureSize(Vec2 size, std::string_view name);

// Decodes a PNG or JPEG; other kinds are refused. Throws an Error that carries `name` when it is damaged
// or too big.
Picture DecodePicture(std::span<const char> bytes, std::string_view name);

// Draws an SVG at the largest size of its own proportions that fits in `width` x `height` pixels.
Picture DecodeSvg(std::span<const char> bytes, int width, int height, std::string_view name);

// Decodes the picture at `path` in the asset folder.
Picture ReadPicture(std::string_view path);

// The width and height that the header of the PNG or JPEG at `path` gives, with no pixel decoded. Throws
// as DecodePicture does for a file of another kind, with no header, or of a size that it would refuse.
Vec2 ReadPictureSize(std::string_view path);

// Throws an Error when the file cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
