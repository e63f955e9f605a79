/*
 * Works out where a sprite lies in its rectangle and which pixels serve it, then hands textured
 * quads or a fan to the painter. Paint maps the picture, gets a cached or fresh raster for its
 * scale, and draws a sector for a partial round fill or else a grid of slices cut to the uncovered
 * part. The raster is fetched before the rehearsal check, so a rehearsal fills the cache without
 * drawing.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace engine {
namespace {

// A stretch of the picture along one axis: where it is drawn, and which fractions of it.
struct Span {
  float from, to;
  float pictureFrom, pictureTo;
};

// The picture, laid over an area.
struct Mapping {
  Box2 area;
  float scale = 1;  // canvas units to one of the picture's own
};

// Without top and bottom margins the height alone sets the scale; without side margins or tiling,
// the width does. Otherwise it is at most 1 and shrinks to fit: margins totalling 40 in a box 20
// high give 0.5.
float SliceScale(const Sprite& sprite, Vec2 size) {
  const Vec2 margins = sprite.Slices().low + sprite.Slices().high;
  const Vec2 stretch = size / sprite.NativeSize();
  if (margins.y == 0) return stretch.y;
  if (margins.x == 0 && !sprite.Slices().tiles) return stretch.x;
  return std::min({1.f, size.y / margins.y, size.x / std::max(margins.x, 1.f)});
}

Mapping MapPicture(const Image& image, const Box2& box) {
  const Vec2 stretch = box.Size() / image.sprite.NativeSize();
  if (image.fit == Image::Fit::kStretch) {
    const bool isSliced = image.sprite.Slices().IsUsed();
    // An unsliced stretch uses the scale only to pick a raster: 4 times as wide and equally high
    // gives 2.
    return {box, isSliced ? SliceScale(image.sprite, box.Size()) : std::sqrt(stretch.x * stretch.y)};
  }
  const float scale =
      image.fit == Image::Fit::kCover ? std::max(stretch.x, stretch.y) : std::min(stretch.x, stretch.y);
  return {Box2{box.Center(), box.Center()}.Grown(image.sprite.NativeSize() * scale / 2.f), scale};
}

const Patch& PatchFor(Painter& painter, const Sprite& sprite, float scale) {
  // Vectors come in four sizes to a doubling, pixels in halvings of their own size.
  float zoom = 1;
  if (sprite.IsVector()) {
    // Scale 1.3 rounds up to 2^(2/4) = 1.414. The 0.01 keeps a scale a hair above one step from
    // jumping to the next; the cap bounds the longer side.
    const Vec2 native = sprite.NativeSize();
    zoom = std::min(painter.Resolution() * std::exp2(std::ceil(std::log2(scale) * 4 - 0.01f) / 4),
                    kLargestRaster / std::max(native.x, native.y));
  } else {
    // 0.3 rounds up to 0.5. Above 1 the picture has no further pixels to give.
    zoom = std::min(std::exp2(std::ceil(std::log2(scale * painter.Resolution()))), 1.f);
  }
  // For example, zoom 1.6818 keys as 430 and its double as 861, not 860.
  const auto keyAt = [&sprite](float rasterZoom) {
    return PatchKey{.sprite = sprite.Id(), .size = static_cast<int>(rasterZoom * 256)};
  };
  const PatchKey key = keyAt(zoom);
  if (const Patch* known = painter.Patches().Find(key)) return *known;
  // A picture shrunk to half its size, as in a screen that pops up, draws with the pixels it has. Zooms
  // are seldom whole numbers of 256ths, so the whole one is keyed from its own zoom, not from the half's key.
  if (const Patch* whole = painter.Patches().Find(keyAt(zoom * 2))) return *whole;
  return painter.Patches().Add(key, {sprite.Rasterise(zoom)});
}

std::vector<Span> Slice(const Image& image, const Mapping& mapping, int axis) {
  const float from = mapping.area.min[axis], to = mapping.area.max[axis];
  const Sprite::Slicing slicing = image.sprite.Slices();
  if (image.fit != Image::Fit::kStretch || !slicing.IsUsed()) return {{from, to, 0, 1}};

  const float native = image.sprite.NativeSize()[axis];
  const float low = slicing.low[axis], high = slicing.high[axis];
  // Margins give way when the axis is too short: 40 of margin in a length of 20 is at least
  // halved, so the two ends cannot cross.
  const float marginScale = std::min(mapping.scale, (to - from) / std::max(low + high, 1.f));
  const float innerFrom = from + low * marginScale, innerTo = to - high * marginScale;
  const float tile = std::max((native - low - high) * mapping.scale, 1.f);
  // Rounded to whole tiles, then stretched to fit: 250 units with tiles of 100 make 3 pieces of
  // 83.3.
  const int count = slicing.tiles ? std::max(1, static_cast<int>((innerTo - innerFrom) / tile + 0.5f)) : 1;

  std::vector<Span> spans{{from, innerFrom, 0, low / native}, {innerTo, to, 1 - high / native, 1}};
  const auto edge = [&](int index) {
    return glm::mix(innerFrom, innerTo, static_cast<float>(index) / count);
  };
  for (int index = 0; index < count; ++index) {
    spans.push_back({edge(index), edge(index + 1), low / native, 1 - high / native});
  }
  return spans;
}

Box2 Uncovered(const Box2& box, Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::kFromRight:
      return {box.At({1 - amount, 0}), box.max};
    case Image::Fill::kFromBottom:
      return {box.min, box.At({1, amount})};
    case Image::Fill::kFromTop:
      return {box.At({0, 1 - amount}), box.max};
    default:
      return {box.min, box.At({amount, 1})};
  }
}

void PaintSlices(Painter& painter, const Image& image, const Patch& patch, const Mapping& mapping,
                 const Box2& shown) {
  const std::vector<Span> columns = Slice(image, mapping, 0);
  for (const Span& row : Slice(image, mapping, 1)) {
    for (const Span& column : columns) {
      const Box2 whole{{column.from, row.from}, {column.to, row.to}};
      const Box2 part = whole.Overlap(shown);
      if (part.IsEmpty()) continue;
      const Box2 picture{{column.pictureFrom, row.pictureFrom}, {column.pictureTo, row.pictureTo}};
      // A piece cut halfway along must show only half its picture: with fractions 0.2 to 0.8 it
      // ends at 0.5.
      const auto fraction = [&](Vec2 point) { return picture.At((point - whole.min) / whole.Size()); };
      painter.Quad(patch, part, {fraction(part.min), fraction(part.max)}, image.color, image.color,
                   image.isAdditive);
    }
  }
}

void PaintSector(Painter& painter, const Image& image, const Patch& patch, const Box2& area) {
  std::vector<Painter::Corner> corners{{area.Center(), anchor::kMiddle, image.color}};
  const float sense = image.fill == Image::Fill::kClockwise ? 1 : -1;
  const auto addRim = [&](float turns) {
    const Vec2 direction{sense * std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by the larger part pushes the circle's point out to the rectangle's edge: an eighth
    // of a turn clockwise lands on (1, 1), the top right corner.
    const Vec2 fraction = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    corners.push_back({area.At(fraction), fraction, image.color});
  };
  // Steps of an eighth include the corners, which the fan would otherwise cut across; a fill of
  // 0.2 gives rim points at 0, 0.125 and 0.2.
  for (float turns = 0; turns < image.fillAmount; turns += 0.125f) addRim(turns);
  addRim(image.fillAmount);
  painter.Fan(patch, corners, image.isAdditive);
}

}  // namespace

bool Image::IsOpaque() const {
  // A JPEG carries no transparency, but keeping the aspect may leave bars uncovered.
  return sprite.Path().ends_with(".jpg") && color.a >= 1 && fillAmount >= 1 && fit != Fit::kKeepAspect &&
         !isAdditive;
}

void Image::Paint(Painter& painter, const Box2& box) const {
  if (!sprite || box.IsEmpty() || !(fillAmount > 0) || !painter.Shows(box)) return;
  const Mapping mapping = MapPicture(*this, box);
  const Patch& patch = PatchFor(painter, sprite, mapping.scale);
  if (painter.Rehearses()) return;
  const bool isRound = fill == Fill::kClockwise || fill == Fill::kAnticlockwise;
  if (isRound && fillAmount < 1) return PaintSector(painter, *this, patch, mapping.area);
  PaintSlices(painter, *this, patch, mapping,
              Uncovered(box.Overlap(mapping.area), fill, Clamp01(fillAmount)));
}

}  // namespace engine
