#include "engine/assets/texture.h"

#include "engine/assets/cache.h"
#include "engine/core/service.h"

namespace engine {

Texture::Texture(Picture picture, gl::Sampling sampling)
    : picture_(std::move(picture)), sampling_(sampling) {}

void Texture::Bind(int unit) const {
  if (uploaded_) return uploaded_.Bind(unit);
  uploaded_ = gl::Texture(picture_, sampling_, unit);
  picture_.pixels = std::vector<Pixel>();
}

TexturePtr LoadTexture(std::string_view path) {
  return Service<Cache<Texture>>().Get(path, [&] { return ReadTexture(path, kSurfaceSampling); });
}

TexturePtr ReadTexture(std::string_view path, gl::Sampling sampling) {
  return std::make_shared<const Texture>(ReadPicture(path), sampling);
}

}  // namespace engine
