#include "engine/ui/patch_cache.h"

#include <algorithm>
#include <set>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSheetSize = 1024;
constexpr int kLargestOnSheet = 256;
constexpr size_t kSheetsKept = 3;
constexpr std::int64_t kStepsInUse = 2;  // a picture drawn as recently is on show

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
  found->second.isKept |= keeps_;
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
    sheets_.back()->Update(place.x, place.y, Padded(bitmap.picture));
    const Vec2 first = Vec2(place + 1) / float{kSheetSize};
    const Vec2 last = Vec2(place + 1 + size) / float{kSheetSize};
    patch.texture = sheets_.back();
    patch.uv = {{first.x, last.y}, {last.x, first.y}};
  }
  return (entries_[key] = {std::move(patch), Time::Steps(), keeps_}).patch;
}

glm::ivec2 PatchCache::Reserve(glm::ivec2 size) {
  if (pen_.x + size.x > kSheetSize) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
  if (sheets_.empty() || pen_.y + size.y > kSheetSize) StartSheet();
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(pen_, {pen_.x + size.x, pen_.y});
}

// The oldest sheet that holds nothing kept makes way; when every one does, there is one more.
void PatchCache::StartSheet() {
  const auto oldest = std::ranges::find_if(sheets_, [this](const auto& sheet) { return !HoldsKept(sheet); });
  if (sheets_.size() >= kSheetsKept && oldest != sheets_.end()) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.patch.texture == *oldest; });
    sheets_.erase(oldest);
  }
  sheets_.push_back(std::make_shared<gl::Texture>(Picture::Filled(kSheetSize, kSheetSize), gl::Sampling{}));
  pen_ = {0, 0};
  shelfHeight_ = 0;
}

size_t PatchCache::PictureCount() const {
  std::set<int> sprites;
  for (const auto& [key, entry] : entries_) {
    if (key.sprite > 0) sprites.insert(key.sprite);
  }
  return sprites.size();
}

bool PatchCache::HoldsKept(const std::shared_ptr<gl::Texture>& sheet) const {
  return std::ranges::any_of(entries_, [&](const auto& entry) {
    return entry.second.isKept && entry.second.patch.texture == sheet;
  });
}

// What was not drawn in the last steps belongs to the screens that the loading panel now covers: the
// next screens need the memory more, and those come back readied behind the next panel. The sheets
// that held only such patches are given up, so that the next screens' letters lie close together.
void PatchCache::ForgetKept() {
  std::erase_if(entries_,
                [](const auto& entry) { return Time::Steps() - entry.second.lastUse > kStepsInUse; });
  for (auto& [key, entry] : entries_) entry.isKept = false;
  const auto holdsNothing = [this](const std::shared_ptr<gl::Texture>& sheet) {
    return std::ranges::none_of(entries_,
                                [&](const auto& entry) { return entry.second.patch.texture == sheet; });
  };
  if (!sheets_.empty() && holdsNothing(sheets_.back())) pen_ = {0, kSheetSize};  // the next patch starts one
  std::erase_if(sheets_, holdsNothing);
}

void PatchCache::DropUnused(int seconds, float smallestArea) {
  std::erase_if(entries_, [&](const auto& entry) {
    const auto& [patch, lastUse, isKept] = entry.second;
    return !isKept && Time::Steps() - lastUse > seconds * Time::kStepsPerSecond &&
           patch.pixels.Size().x * patch.pixels.Size().y >= smallestArea &&
           std::ranges::count(sheets_, patch.texture) == 0;
  });
}

}  // namespace engine
