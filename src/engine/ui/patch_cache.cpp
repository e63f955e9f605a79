#include "engine/ui/patch_cache.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSheetSize = 1024;
constexpr int kLargestOnSheet = 256;
constexpr size_t kSheetsKept = 3;
constexpr std::int64_t kStepsInUse = 2;  // a picture drawn as recently is on show

// The heights of shelves, a patch's margin included: a patch lies on a shelf less than a quarter
// taller than itself, so that little of a sheet stays empty above the letters.
constexpr int kShelfHeights[] = {4,  6,  8,   10,  12,  14,  16,  18,  20,
                                 24, 28, 32,  36,  40,  48,  56,  64,  72,
                                 80, 96, 112, 128, 144, 160, 192, 224, kLargestOnSheet + 2};

// The lowest shelf that takes that height; the tallest for any height above it.
int ShelfHeight(int height) {
  const auto shelf = std::ranges::lower_bound(kShelfHeights, height);
  return shelf == std::ranges::end(kShelfHeights) ? kShelfHeights[std::size(kShelfHeights) - 1] : *shelf;
}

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

// Where a picture of that size lies when its margin starts at `corner`, in pixels of the sheet.
Box2 UvOnSheet(glm::ivec2 corner, glm::ivec2 size) {
  const Vec2 first = Vec2(corner + 1) / float{kSheetSize};
  const Vec2 last = Vec2(corner + 1 + size) / float{kSheetSize};
  return {{first.x, last.y}, {last.x, first.y}};
}

// The part of its sheet that a patch takes, its margin included.
gl::Area AreaOnSheet(const Patch& patch) {
  const glm::ivec2 first = glm::ivec2(glm::round(Vec2(patch.uv.min.x, patch.uv.max.y) * float{kSheetSize}));
  const glm::ivec2 last = glm::ivec2(glm::round(Vec2(patch.uv.max.x, patch.uv.min.y) * float{kSheetSize}));
  return {first.x - 1, first.y - 1, last.x - first.x + 2, last.y - first.y + 2};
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
    const Place place = Reserve(size + 2, true);
    patch.texture = sheets_[place.sheet].texture;
    patch.texture->Update(place.corner.x, place.corner.y, Padded(bitmap.picture));
    patch.uv = UvOnSheet(place.corner, size);
  }
  return (entries_[key] = {std::move(patch), Time::Steps(), keeps_}).patch;
}

// A place on a shelf that fits, or on a new shelf, or on a shelf that is taller than it needs, the
// newest sheet first; when none has room, on a new sheet.
PatchCache::Place PatchCache::Reserve(glm::ivec2 size, bool makesWay) {
  const int height = ShelfHeight(size.y);
  const auto tryEach = [&](auto&& reserve) -> std::optional<Place> {
    for (size_t sheet = sheets_.size(); sheet-- > 0;) {
      if (const std::optional<glm::ivec2> corner = reserve(sheets_[sheet])) return Place{sheet, *corner};
    }
    return {};
  };
  const int closeFit = ShelfHeight(height + height / 2);
  if (const auto place = tryEach([&](Sheet& sheet) { return OnShelf(sheet, size.x, height, closeFit); })) {
    return *place;
  }
  if (const auto place = tryEach([&](Sheet& sheet) { return OnNewShelf(sheet, size.x, height); }))
    return *place;
  if (const auto place = tryEach([&](Sheet& sheet) { return OnShelf(sheet, size.x, height, kSheetSize); })) {
    return *place;
  }
  if (makesWay) MakeWay();
  sheets_.push_back({std::make_shared<gl::Texture>(Picture::Filled(kSheetSize, kSheetSize), gl::Sampling{})});
  return {sheets_.size() - 1, *OnNewShelf(sheets_.back(), size.x, height)};
}

// At the right of the lowest shelf from `lowest` to `highest` pixels high that has room.
std::optional<glm::ivec2> PatchCache::OnShelf(Sheet& sheet, int width, int lowest, int highest) {
  Shelf* best = nullptr;
  for (Shelf& shelf : sheet.shelves) {
    if (shelf.height < lowest || shelf.height > highest || shelf.filled + width > kSheetSize) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) return {};
  return glm::ivec2{std::exchange(best->filled, best->filled + width), best->y};
}

std::optional<glm::ivec2> PatchCache::OnNewShelf(Sheet& sheet, int width, int height) {
  if (sheet.top + height > kSheetSize) return {};
  sheet.shelves.push_back({.y = sheet.top, .height = height, .filled = width});
  return glm::ivec2{0, std::exchange(sheet.top, sheet.top + height)};
}

// The oldest sheet that holds nothing kept makes way for a new one; when every one does, there is one more.
void PatchCache::MakeWay() {
  if (sheets_.size() < kSheetsKept) return;
  const auto oldest = std::ranges::find_if(sheets_, [this](const Sheet& sheet) { return !HoldsKept(sheet); });
  if (oldest == sheets_.end()) return;
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.patch.texture == oldest->texture; });
  sheets_.erase(oldest);
}

size_t PatchCache::PictureCount() const {
  std::set<int> sprites;
  for (const auto& [key, entry] : entries_) {
    if (key.sprite > 0) sprites.insert(key.sprite);
  }
  return sprites.size();
}

bool PatchCache::HoldsKept(const Sheet& sheet) const {
  return std::ranges::any_of(entries_, [&](const auto& entry) {
    return entry.second.isKept && entry.second.patch.texture == sheet.texture;
  });
}

bool PatchCache::IsOnSheet(const Patch& patch) const {
  return std::ranges::any_of(sheets_, [&](const Sheet& sheet) { return sheet.texture == patch.texture; });
}

// What was not drawn in the last steps belongs to the screens that the loading panel now covers: the
// next screens need the memory more, and those come back readied behind the next panel.
void PatchCache::ForgetKept() {
  std::erase_if(entries_,
                [](const auto& entry) { return Time::Steps() - entry.second.lastUse > kStepsInUse; });
  for (auto& [key, entry] : entries_) entry.isKept = false;
  MoveOntoFreshSheets();
}

// The few patches left on show would otherwise hold whole sheets, whose freed places are not used
// again. They move, the tallest first, onto as few new sheets as they fill, and the old ones go.
void PatchCache::MoveOntoFreshSheets() {
  std::vector<Patch*> moving;
  for (auto& [key, entry] : entries_) {
    if (IsOnSheet(entry.patch)) moving.push_back(&entry.patch);
  }
  std::ranges::stable_sort(moving, std::greater{},
                           [](const Patch* patch) { return AreaOnSheet(*patch).height; });
  const std::vector<Sheet> old = std::exchange(sheets_, {});
  for (Patch* patch : moving) {
    const gl::Area from = AreaOnSheet(*patch);
    const Place place = Reserve({from.width, from.height}, false);
    const std::shared_ptr<gl::Texture>& sheet = sheets_[place.sheet].texture;
    sheet->CopyFrom(*patch->texture, from, place.corner.x, place.corner.y);
    patch->texture = sheet;
    patch->uv = UvOnSheet(place.corner, {from.width - 2, from.height - 2});
  }
}

void PatchCache::DropUnused(int seconds, float smallestArea) {
  std::erase_if(entries_, [&](const auto& entry) {
    const auto& [patch, lastUse, isKept] = entry.second;
    return !isKept && Time::Steps() - lastUse > seconds * Time::kStepsPerSecond &&
           patch.pixels.Size().x * patch.pixels.Size().y >= smallestArea && !IsOnSheet(patch);
  });
}

}  // namespace engine
