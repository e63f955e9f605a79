/*
 * Looks characters up in the font files and renders their shapes through FreeType. Find settles on
 * a face and index, which kerning and drawing then take as they are. Measures are read unscaled
 * and divided by the units per em, so they hold at any size; only Draw sets a pixel size on the
 * shared face. Faces open on first use and live as long as the library handle.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <array>

#include "engine/core/error.h"
#include "font_files.h"

namespace engine {
namespace {

constexpr int kFallbackFace = std::size(kFontFiles) - 1;  // the others are in Typeface's order

FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

Bitmap ToBitmap(const FT_BitmapGlyphRec& drawn) {
  const int width = static_cast<int>(drawn.bitmap.width), height = static_cast<int>(drawn.bitmap.rows);
  // FreeType's top counts up from the baseline to the first row, so top 10 with 12 rows puts the
  // padded lower edge at 10 - 12 - 1 = -3.
  Bitmap bitmap{Picture::Filled(width + 2, height + 2), Vec2(drawn.left - 1, drawn.top - height - 1)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are pitch bytes apart, which may exceed the width.
      bitmap.picture.At(x + 1, y + 1) = {255, 255, 255, drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]};
    }
  }
  return bitmap;
}

}  // namespace

struct Fonts::Faces {
  FT_Library library = nullptr;  // owns the faces
  FT_Stroker stroker = nullptr;
  std::array<FT_Face, std::size(kFontFiles)> opened{};

  ~Faces() {
    // The stroker goes first, as it was allocated by the library.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Face Get(int face) {
    if (!opened[face] && FT_New_Face(library, kFontFiles[face], 0, &opened[face])) {
      throw Error("{}: cannot read this font", kFontFiles[face]);
    }
    return opened[face];
  }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->library) || FT_Stroker_New(faces_->library, &faces_->stroker)) {
    throw Error("cannot start FreeType");
  }
}

Fonts::~Fonts() = default;

Glyph Fonts::Find(Typeface typeface, char32_t character) {
  Glyph glyph;
  for (const int face : {static_cast<int>(typeface), static_cast<int>(Typeface::kBodyBold), kFallbackFace}) {
    glyph = {face, static_cast<int>(FT_Get_Char_Index(faces_->Get(face), character))};
    // Index 0 means the face lacks the character. When every face tried does, the last one stands:
    // the fallback's own missing-character mark.
    if (glyph.index != 0) break;
  }
  const FT_Face face = faces_->Get(glyph.face);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
  glyph.advance = static_cast<float>(advance) / face->units_per_EM;
  return glyph;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
  if (left.face != right.face) return 0;
  const FT_Face face = faces_->Get(left.face);
  FT_Vector kerning{};
  FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

float Fonts::CapHeight(Typeface typeface) {
  const FT_Face face = faces_->Get(static_cast<int>(typeface));
  FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
  return static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

Bitmap Fonts::Draw(const Glyph& glyph, float size, float outline) {
  const FT_Face face = faces_->Get(glyph.face);
  FT_Glyph shape = nullptr;
  // At 72 dots to the inch a point is a pixel, so a pixel size passes as points.
  if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72) ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return {Picture::Filled(1, 1)};
  }
  if (outline > 0) {
    FT_Stroker_Set(faces_->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, faces_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  // Taken after the conversion, which replaces the pointer on success and leaves the old glyph to
  // be freed on failure.
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
  return failed ? Bitmap{Picture::Filled(1, 1)} : ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
}

}  // namespace engine
