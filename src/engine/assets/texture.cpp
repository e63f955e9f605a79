/*
 * Measures a picture's visible part and bottom colour when the texture is built, because the first
 * Bind moves the pixels to the GPU and drops them here. LoadTexture goes through a shared cache
 * that falls back on ReadTexture, which builds a new texture at each call.
 */
#include "engine/assets/texture.h"

#include "engine/assets/cache.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// A texel of margin on each side keeps the filtered edge, and one more the next mipmap's.
Vec4 CoveredPart(const Picture& picture) {
  constexpr int kMargin = 2;  // texels
  glm::ivec2 low(picture.width, picture.height), high(-1);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  // No texel was visible, so high still holds -1. Returning here also keeps an empty picture from
  // a division by zero below.
  if (high.x < 0) return {0, 0, 1, 1};
  const Vec2 size(picture.width, picture.height);
  const Vec2 first = Vec2(glm::max(low - kMargin, 0)) / size;
  // The + 1 turns the last texel into its far edge: in a picture 64 wide, visible texels 10 to 19
  // give 8/64 to 22/64.
  const Vec2 last = Vec2(glm::min(high + 1 + kMargin, glm::ivec2(size))) / size;
  return {first, last};
}

std::optional<Color> OneColorOfBottomRow(const Picture& picture) {
  if (picture.pixels.empty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) {
    return std::nullopt;
  }
  const int bottom = picture.height - 1;
  const Pixel first = picture.At(0, bottom);
  for (int x = 1; x < picture.width; ++x) {
    if (picture.At(x, bottom) != first) return std::nullopt;
  }
  return Color(first.r, first.g, first.b, first.a) / 255.f;
}

}  // namespace

Texture::Texture(Picture picture, gl::Sampling sampling)
    : picture_(std::move(picture)),
      sampling_(sampling),
      covered_(CoveredPart(picture_)),
      bottom_(OneColorOfBottomRow(picture_)) {}

void Texture::Bind(int unit) const {
  if (uploaded_) return uploaded_.Bind(unit);
  uploaded_ = gl::Texture(picture_, sampling_, unit);
  // Assigning a new vector gives the memory back, which clear() would not; width and height stay
  // readable.
  picture_.pixels = std::vector<Pixel>();
}

TexturePtr LoadTexture(std::string_view path) {
  return Service<Cache<Texture>>().Get(path, [&] { return ReadTexture(path, kSurfaceSampling); });
}

TexturePtr ReadTexture(std::string_view path, gl::Sampling sampling) {
  return std::make_shared<const Texture>(ReadPicture(path), sampling);
}

}  // namespace engine
