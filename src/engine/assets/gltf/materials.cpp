#include "engine/assets/gltf/file_internal.h"

namespace engine::gltf {
namespace {

// The pixels of all the pictures that one model's materials show, which stay in memory until they are
// uploaded: a few times the biggest picture that the game takes.
constexpr size_t kMostModelPixels = 2 * static_cast<size_t>(kMostPixels);

Blend BlendOf(std::string_view alphaMode) {
  if (alphaMode == "MASK") return Blend::Cutout;
  return alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
}

}  // namespace

// Decodes each picture once, however many images name it, and only when a material shows it.
class Materials::Textures {
 public:
  explicit Textures(const File& file) : file_(file) {}

  TexturePtr Get(int index) {
    if (index < 0) return nullptr;
    const tinygltf::Texture& texture = At(file_.textures, index, "texture");
    const tinygltf::Image& image = At(file_.images, texture.source, "image");
    const gl::Sampling sampling = SamplingOf(texture);
    // A picture in the buffer is known by its view; one beside the model or in the JSON, by its URI.
    const std::string source = image.bufferView >= 0 ? fmt::format("view {}", image.bufferView) : image.uri;
    TexturePtr& decoded = bySource_[{source, sampling.repeats, sampling.hasMipmaps}];
    if (!decoded) {
      Picture picture = Decode(image);
      Spend(pixels_, picture.pixels.size(), kMostModelPixels, "pictures' pixels");
      decoded = std::make_shared<const Texture>(std::move(picture), sampling);
    }
    return decoded;
  }

 private:
  Picture Decode(const tinygltf::Image& image) const {
    const auto unread = image.bufferView < 0 ? file_.unread.find(image.uri) : file_.unread.end();
    if (unread != file_.unread.end()) {
      throw Error("image \"{}\": {}: {}", image.name, image.uri, unread->second);
    }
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
  std::map<std::tuple<std::string, bool, bool>, TexturePtr> bySource_;
  size_t pixels_ = 0;
};

Materials::Materials(const File& file)
    : file_(file), textures_(std::make_unique<Textures>(file)), made_(file.materials.size()) {}

Materials::~Materials() = default;

const Material& Materials::Get(int index) {
  const tinygltf::Material& source = At(file_.materials, index, "material");
  std::optional<Material>& made = made_[index];
  if (made) return *made;
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  made = Material{
      .name = source.name,
      .color = ToDisplay(ToVector(surface.baseColorFactor, Vec4(1))),
      .texture = textures_->Get(surface.baseColorTexture.index),
      .emission = ToDisplay(ToVector(source.emissiveFactor, {0, 0, 0, 1})),
      .emissionTexture = textures_->Get(source.emissiveTexture.index),
      .blend = BlendOf(source.alphaMode),
      .alphaCutoff = static_cast<float>(source.alphaCutoff),
      .isUnlit = source.extensions.contains("KHR_materials_unlit"),
      .isDoubleSided = source.doubleSided,
  };
  return *made;
}

}  // namespace engine::gltf
