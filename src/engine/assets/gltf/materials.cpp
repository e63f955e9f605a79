#include "engine/assets/gltf/file_internal.h"

namespace engine::gltf {
namespace {

// Decodes each image once, and only when a material shows it.
class Textures {
 public:
  explicit Textures(const File& file) : file_(file), byImage_(file.images.size()) {}

  TexturePtr Get(int index) {
    if (index < 0) return nullptr;
    const tinygltf::Texture& texture = At(file_.textures, index, "texture");
    const tinygltf::Image& image = At(file_.images, texture.source, "image");
    TexturePtr& decoded = byImage_[texture.source];
    if (!decoded) decoded = std::make_shared<const Texture>(Decode(image), SamplingOf(texture));
    return decoded;
  }

 private:
  Picture Decode(const tinygltf::Image& image) const {
    const std::span bytes =
        image.bufferView < 0 ? std::span(image.image) : ViewBytes(file_, image.bufferView);
    return DecodePicture({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                         fmt::format("image \"{}\"", image.name));
  }

  gl::Sampling SamplingOf(const tinygltf::Texture& texture) const {
    if (texture.sampler < 0) return kSurfaceSampling;
    const tinygltf::Sampler& sampler = At(file_.samplers, texture.sampler, "sampler");
    return {.repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE,
            .hasMipmaps = sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR &&
                          sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST};
  }

  const File& file_;
  std::vector<TexturePtr> byImage_;
};

Blend BlendOf(std::string_view alphaMode) {
  if (alphaMode == "MASK") return Blend::Cutout;
  return alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
}

}  // namespace

std::vector<Material> ReadMaterials(const File& file) {
  Textures textures(file);
  std::vector<Material> materials;
  for (const tinygltf::Material& source : file.materials) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    materials.push_back({
        .name = source.name,
        .color = ToDisplay(ToVector(surface.baseColorFactor, Vec4(1))),
        .texture = textures.Get(surface.baseColorTexture.index),
        .emission = ToDisplay(ToVector(source.emissiveFactor, {0, 0, 0, 1})),
        .emissionTexture = textures.Get(source.emissiveTexture.index),
        .blend = BlendOf(source.alphaMode),
        .alphaCutoff = static_cast<float>(source.alphaCutoff),
        .isUnlit = source.extensions.contains("KHR_materials_unlit"),
        .isDoubleSided = source.doubleSided,
    });
  }
  return materials;
}

}  // namespace engine::gltf
