/*
 * Loads pictures from assets or takes ready pixels, and rasterises them at a wanted scale. Sprites
 * are light handles on a shared Source, and the Library keeps one Source for each path, so equal
 * paths share an id. An SVG is read and checked when its sprite is first made; for other files
 * just their existence is checked then, and their size and pixels are read on demand.
 */
#include "engine/ui/sprite.h"

#include <unordered_map>

#include "engine/assets/files.h"
#include "engine/assets/svg_text.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// Colours are weighted by their alpha, so that clear pixels leave no fringe.
Picture Halved(const Picture& picture) {
  // An odd last row or column is dropped: 5 pixels become 2. Rasterise halves while both sides
  // exceed 1, so neither reaches 0.
  Picture half = Picture::Filled(picture.width / 2, picture.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      glm::ivec4 sum{0};
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel p = picture.At(2 * x + corner % 2, 2 * y + corner / 2);
        sum += glm::ivec4(p.r, p.g, p.b, 1) * int{p.a};
      }
      // One opaque pixel with red 200 among three clear ones keeps red 200 and gets alpha 255 / 4
      // = 63. The max avoids dividing by zero when all four are clear.
      const glm::u8vec4 mean(glm::ivec3(sum) / std::max(sum.a, 1), sum.a / 4);
      half.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return half;
}

}  // namespace

// The filled fields tell the kinds apart: svg holds text for a vector, a path without svg means a
// raster file, and an empty path means the pixels are in made.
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
      // Before any size is worked out from it. However large its own size, it is drawn no larger than
      // the largest raster, so that is the size that is checked.
      const float largest = std::max(source.size.x, source.size.y);
      CheckPictureSize(source.size * std::min(1.f, kLargestRaster / largest), path);
      const Vec4 border = SvgRootNumbers(source.svg, "data-border");
      // The numbers are regrouped by corner: "10 20 30 40" gives low {10, 40} and high {30, 20}.
      source.slicing = {.low = {border.x, border.w},
                        .high = {border.z, border.y},
                        .tiles = SvgRootAttribute(source.svg, "data-tile") == "true"};
      source.isSoft = SvgRootAttribute(source.svg, "data-soft") == "true";
    }
    return std::make_shared<Source>(std::move(source));
  }
};

Sprite::Sprite(const std::string& path) {
  Library& library = Service<Library>();
  auto& known = library.byPath[path];
  // If Read throws, the entry stays null, so the next sprite with this path tries again.
  if (!known) known = library.Read(path);
  source_ = known;
}

Sprite::Sprite(Picture picture) {
  if (picture.pixels.empty()) return;
  // Taken before the picture is moved from below.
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
  // Zero stands for not yet read; an SVG's size was checked to be above zero on loading.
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
    scale = std::min(scale, kLargestRaster / std::max(source_->size.x, source_->size.y));
    // The width decides, so that tiles meet without a half-covered column.
    const int width = std::max(1, static_cast<int>(std::lround(source_->size.x * scale)));
    // Two rows more than the proportional height, so that height isn't the limit: 30 by 20 at
    // scale 1.5 gives a width of 45 and 30 + 2 = 32 rows.
    const int ample = static_cast<int>(width * source_->size.y / source_->size.x) + 2;
    return DecodeSvg(source_->svg, width, ample, source_->path);
  }
  Picture picture = source_->path.empty() ? source_->made : ReadPicture(source_->path);
  // Each halving doubles the scale still to be reached: 0.2 goes to 0.4 and then 0.8, which leaves
  // a quarter of the width. Above 0.5 the picture is returned at full size, and it isn't enlarged
  // for scales over 1.
  for (; scale <= 0.5f && picture.width > 1 && picture.height > 1; scale *= 2) picture = Halved(picture);
  return picture;
}

}  // namespace engine
