// The canvas's pixels on the GPU. Small pictures and letters share sheets, so that a screen
// takes few draws; large pictures have a texture each, given up when long unused. A sheet is cut into
// shelves of a few heights, so that letters of one size lie close together.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
  // Also gives up what was not drawn in the last steps. What is left on the sheets moves together onto
  // as few fresh sheets as it needs, and the old sheets are given up.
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
  // A row of the sheet for patches of about one height, filled from the left.
  struct Shelf {
    int y = 0;
    int height = 0;  // pixels
    int filled = 0;  // pixels from the left
  };
  struct Sheet {
    std::shared_ptr<gl::Texture> texture;
    std::vector<Shelf> shelves;  // from the bottom up
    int top = 0;                 // pixels taken by shelves
  };
  struct Place {
    size_t sheet;
    glm::ivec2 corner;
  };

  bool HoldsKept(const Sheet& sheet) const;
  bool IsOnSheet(const Patch& patch) const;
  void MoveOntoFreshSheets();

  // A place of that size on a sheet, a new one when none has room. Only `makesWay` may give up a
  // sheet's patches for it.
  Place Reserve(glm::ivec2 size, bool makesWay);
  static std::optional<glm::ivec2> OnShelf(Sheet& sheet, int width, int lowest, int highest);
  static std::optional<glm::ivec2> OnNewShelf(Sheet& sheet, int width, int height);
  void MakeWay();

  std::map<PatchKey, Entry> entries_;
  std::vector<Sheet> sheets_;  // oldest first
  bool keeps_ = false;
};

}  // namespace engine
