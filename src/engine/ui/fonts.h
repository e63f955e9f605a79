// The typefaces: their measures, in ems, and their letters as pixels.
#pragma once

#include <memory>

#include "engine/ui/patch_cache.h"
#include "engine/ui/text.h"

namespace engine {

struct Glyph {
  int face = 0;
  int index = 0;
  float advance = 0;
};

// The world's instance is `Service<Fonts>()`. Throws `Error` when a font file cannot be read.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  Glyph Find(Typeface typeface, char32_t character);
  float Kerning(const Glyph& left, const Glyph& right);
  float CapHeight(Typeface typeface);

  // White, with a clear pixel all round, and fattened by `outline`. Both sizes are in pixels.
  Bitmap Draw(const Glyph& glyph, float size, float outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace engine
