#include "engine/ui/patch_cache.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSheetSize = 2048;
constexpr int kLargestOnSheet = 384;
constexpr int kStepsKept = 60 * Time::kStepsPerSecond;

void Premultiply(Picture& picture) {
  for (Pixel& pixel : picture.pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

// Repeats the edge pixels once, so that filtering never reads a neighbour on the sheet.
Picture Padded(const Picture& picture) {
  Picture padded = Picture::Filled(picture.width + 2, picture.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.At(x, y) =
          picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
    }
  }
  return padded;
}

}  // namespace

const Patch* PatchCache::Find(const PatchKey& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = Time::Steps();
  return &found->second.patch;
}

const Patch& PatchCache::Add(const PatchKey& key, Bitmap bitmap) {
  Premultiply(bitmap.picture);
  const glm::ivec2 size{bitmap.picture.width, bitmap.picture.height};
  Patch patch{.uv = {{0, 1}, {1, 0}}, .pixels = {bitmap.corner, bitmap.corner + Vec2(size)}};
  if (std::max(size.x, size.y) > kLargestOnSheet) {
    patch.texture = std::make_shared<gl::Texture>(bitmap.picture, gl::Sampling{});
  } else {
    const glm::ivec2 place = Reserve(size + 2);
    sheet_->Update(place.x, place.y, Padded(bitmap.picture));
    const Vec2 first = Vec2(place + 1) / float{kSheetSize};
    const Vec2 last = Vec2(place + 1 + size) / float{kSheetSize};
    patch.texture = sheet_;
    patch.uv = {{first.x, last.y}, {last.x, first.y}};
  }
  return (entries_[key] = {std::move(patch), Time::Steps()}).patch;
}

glm::ivec2 PatchCache::Reserve(glm::ivec2 size) {
  if (pen_.x + size.x > kSheetSize) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
  if (!sheet_ || pen_.y + size.y > kSheetSize) {
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.patch.texture == sheet_; });
    sheet_ = std::make_shared<gl::Texture>(Picture::Filled(kSheetSize, kSheetSize), gl::Sampling{});
    pen_ = {0, 0};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(pen_, {pen_.x + size.x, pen_.y});
}

void PatchCache::DropUnused() {
  std::erase_if(entries_, [this](const auto& entry) {
    return entry.second.patch.texture != sheet_ && Time::Steps() - entry.second.lastUse > kStepsKept;
  });
}

}  // namespace engine
