// A picture that can be drawn. It needs no GPU until its first draw, which moves its pixels there.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/picture.h"
#include "engine/render/gl.h"

namespace engine {

class Texture {
 public:
  explicit Texture(Picture picture, gl::Sampling sampling = {});

  int Width() const { return picture_.width; }
  int Height() const { return picture_.height; }
  // The part that is not wholly clear, as texture coordinates: left, top, right and bottom. Empty
  // pictures and clear ones count as covered all over.
  Vec4 CoveredArea() const { return covered_; }
  // The colour of the bottom row when it is one colour all along, as a sky's horizon is.
  std::optional<Color> BottomColor() const { return bottom_; }

  // Makes it the texture of that unit for the next draws. Texture coordinates start top left.
  void Bind(int unit = 0) const;

 private:
  mutable Picture picture_;  // only the size is left after the upload
  mutable gl::Texture uploaded_;
  gl::Sampling sampling_;
  Vec4 covered_;
  std::optional<Color> bottom_;
};

constexpr gl::Sampling kSurfaceSampling{.repeats = true, .hasMipmaps = true};

using TexturePtr = std::shared_ptr<const Texture>;

// A repeating, mipmapped texture for models and sprites ("sprites/smoke.png"). It is read once and
// kept for the rest of the run.
TexturePtr LoadTexture(std::string_view path);

// Reads the picture anew and frees it with its last user: for big ones such as lightmaps and skies.
TexturePtr ReadTexture(std::string_view path, gl::Sampling sampling = {});

}  // namespace engine
