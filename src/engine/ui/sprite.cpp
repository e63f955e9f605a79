#include "engine/ui/sprite.h"

#include <sstream>
#include <unordered_map>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// The value of an attribute of the root element, or nothing.
std::string RootAttribute(std::string_view svg, std::string_view name) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos) return {};
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  for (const char space : {' ', '\n'}) {
    const size_t at = tag.find(fmt::format("{}{}=", space, name));
    if (at == tag.npos) continue;
    const std::string_view value = tag.substr(std::min(at + name.size() + 3, tag.size()));
    return std::string(value.substr(0, value.find_first_of("\"'")));
  }
  return {};
}

Vec4 RootNumbers(std::string_view svg, std::string_view name) {
  Vec4 numbers{0};
  std::istringstream(RootAttribute(svg, name)) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
  return numbers;
}

// The rasteriser draws what is left of a file cut short without a word, so its root must be closed.
bool IsWholeSvg(std::string_view svg) {
  const size_t end = svg.find_last_not_of(" \t\r\n");
  return end != svg.npos && svg.substr(0, end + 1).ends_with("</svg>");
}

Vec2 SvgSize(std::string_view svg) {
  const Vec2 size{RootNumbers(svg, "width").x, RootNumbers(svg, "height").x};
  const Vec4 viewBox = RootNumbers(svg, "viewBox");
  return size.x > 0 && size.y > 0 ? size : Vec2(viewBox.z, viewBox.w);
}

// Colours are weighted by their alpha, so that clear pixels leave no fringe.
Picture Halved(const Picture& picture) {
  Picture half = Picture::Filled(picture.width / 2, picture.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      glm::ivec4 sum{0};
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel p = picture.At(2 * x + corner % 2, 2 * y + corner / 2);
        sum += glm::ivec4(p.r, p.g, p.b, 1) * int{p.a};
      }
      const glm::u8vec4 mean(glm::ivec3(sum) / std::max(sum.a, 1), sum.a / 4);
      half.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return half;
}

}  // namespace

struct Sprite::Source {
  int id = 0;
  std::string path;
  std::string svg;
  Picture made;
  Slicing slicing;
  bool isSoft = false;   // data-soft="true": only gradients, so enlarging its pixels does as well
  mutable Vec2 size{0};  // a PNG's or JPEG's is found when first asked for
};

struct Sprite::Library {
  int lastId = 0;
  Sprite solid;
  std::unordered_map<std::string, std::shared_ptr<const Source>> byPath;

  std::shared_ptr<const Source> Read(const std::string& path) {
    if (!AssetExists(path)) throw Error("{}: no such picture", path);
    Source source{.id = ++lastId, .path = path};
    if (path.ends_with(".svg")) {
      source.svg = ReadAsset(path);
      if (!IsWholeSvg(source.svg)) throw Error("{}: not a readable picture (it is cut short)", path);
      source.size = SvgSize(source.svg);
      if (source.size.x <= 0 || source.size.y <= 0) throw Error("{}: not an SVG with a size", path);
      CheckPictureSize(source.size, path);  // before any size is worked out from it
      const Vec4 border = RootNumbers(source.svg, "data-border");
      source.slicing = {.low = {border.x, border.w},
                        .high = {border.z, border.y},
                        .tiles = RootAttribute(source.svg, "data-tile") == "true"};
      source.isSoft = RootAttribute(source.svg, "data-soft") == "true";
    }
    return std::make_shared<Source>(std::move(source));
  }
};

Sprite::Sprite(const std::string& path) {
  Library& library = Service<Library>();
  auto& known = library.byPath[path];
  if (!known) known = library.Read(path);
  source_ = known;
}

Sprite::Sprite(Picture picture) {
  if (picture.pixels.empty()) return;
  const Vec2 size(picture.width, picture.height);
  source_ = std::make_shared<Source>(
      Source{.id = ++Service<Library>().lastId, .made = std::move(picture), .size = size});
}

Sprite Sprite::Solid() {
  Sprite& solid = Service<Library>().solid;
  if (!solid) solid = Sprite(Picture::Filled(1, 1, {255, 255, 255, 255}));
  return solid;
}

const std::string& Sprite::Path() const {
  static const std::string kNone;
  return source_ ? source_->path : kNone;
}

Vec2 Sprite::NativeSize() const {
  if (!source_) return Vec2(0);
  if (source_->size.x == 0) source_->size = ReadPictureSize(source_->path);
  return source_->size;
}

Sprite::Slicing Sprite::Slices() const { return source_ ? source_->slicing : Slicing{}; }

int Sprite::Id() const { return source_ ? source_->id : 0; }

bool Sprite::IsVector() const { return source_ && !source_->svg.empty(); }

Picture Sprite::Rasterise(float scale) const {
  if (!source_) return {};
  if (IsVector()) {
    if (source_->isSoft) scale = std::min(scale, 1.f);
    // The width decides, so that tiles meet without a half-covered column.
    const int width = std::max(1, static_cast<int>(std::lround(source_->size.x * scale)));
    const int ample = static_cast<int>(width * source_->size.y / source_->size.x) + 2;
    return DecodeSvg(source_->svg, width, ample, source_->path);
  }
  Picture picture = source_->path.empty() ? source_->made : ReadPicture(source_->path);
  for (; scale <= 0.5f && picture.width > 1 && picture.height > 1; scale *= 2) picture = Halved(picture);
  return picture;
}

}  // namespace engine
