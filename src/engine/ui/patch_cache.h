// The canvas's pixels on the GPU. Small pictures and letters share sheets, so that a screen
// takes few draws; large pictures have a texture each, given up when long unused.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/render/gl.h"
#include "engine/ui/rect.h"

namespace engine {

struct PatchKey {
  int sprite = 0;  // a sprite's id, from 1 up; for a letter, minus the number of its face
  int glyph = 0;
  int size = 0;
  int outline = 0;
  auto operator<=>(const PatchKey&) const = default;
};

struct Bitmap {
  Picture picture;
  Vec2 corner{0};  // a letter's bottom left, in pixels from its place on the baseline
};

struct Patch {
  std::shared_ptr<gl::Texture> texture;
  Box2 uv;      // `min` belongs to the picture's bottom left
  Box2 pixels;  // from the bitmap's corner
};

class PatchCache {
 public:
  const Patch* Find(const PatchKey& key);
  // The oldest sheet makes way when all are full; patches that were handed out keep it alive.
  const Patch& Add(const PatchKey& key, Bitmap bitmap);
  // Frees the large pictures of at least that many pixels that were not drawn for so long.
  void DropUnused(int seconds, float smallestArea = 0);

  // While it keeps, what is found or added stays, however long unused, until `ForgetKept`: a screen
  // readied in advance must still be there when it opens.
  void Keep(bool keeps) { keeps_ = keeps; }
  // Also gives up what was not drawn in the last steps, and the sheets that are left holding nothing.
  void ForgetKept();

  size_t Count() const { return entries_.size(); }
  size_t PictureCount() const;  // the different pictures among them, at whatever sizes, letters left out
  size_t SheetCount() const { return sheets_.size(); }

 private:
  struct Entry {
    Patch patch;
    std::int64_t lastUse = 0;  // step
    bool isKept = false;
  };

  bool HoldsKept(const std::shared_ptr<gl::Texture>& sheet) const;

  glm::ivec2 Reserve(glm::ivec2 size);
  void StartSheet();

  std::map<PatchKey, Entry> entries_;
  std::vector<std::shared_ptr<gl::Texture>> sheets_;  // the last is being filled
  glm::ivec2 pen_{0};                                 // the next free place on the current shelf
  int shelfHeight_ = 0;
  bool keeps_ = false;
};

}  // namespace engine
