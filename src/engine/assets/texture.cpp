#include "engine/assets/texture.h"

#include "engine/assets/cache.h"
#include "engine/core/service.h"

namespace engine {

Texture::Texture(Picture picture, gl::Sampling sampling)
    : picture(std::move(picture)), sampling(sampling) {}

void Texture::Upload() const {
  if (uploaded) return;
  uploaded = gl::Texture(picture, sampling);
  picture.pixels = std::vector<Pixel>();
}

void Texture::Bind(int unit) const {
  Upload();
  uploaded.Bind(unit);
}

TexturePtr LoadTexture(std::string_view path) {
  return Service<Cache<Texture>>().Get(path, [&] { return ReadTexture(path, kSurfaceSampling); });
}

TexturePtr ReadTexture(std::string_view path, gl::Sampling sampling) {
  return std::make_shared<const Texture>(ReadPicture(path), sampling);
}

}  // namespace engine
