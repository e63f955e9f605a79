/*
 * Lays text out when its inputs change and prints it as one textured quad per letter. Painting
 * fetches the cached layout and prints it up to three times from back to front: shadow, outline,
 * then the face. Each printing takes its letter pictures from the painter's patch cache and draws
 * those that are not there yet.
 */
#include "engine/ui/text.h"

#include "engine/core/service.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

constexpr float kSizeSteps = 4;  // letters are kept in this many sizes to a pixel

// One printing of all the letters.
struct Pass {
  float outline;  // ems
  Vec2 origin;
  Color top, foot;
};

const Patch& PatchFor(Painter& painter, const Glyph& glyph, float size, float outline) {
  // Sizes are rounded to quarter pixels: 20.1 becomes 80 in the key and is drawn at 20. The
  // picture is made from the key, not from the exact size, so it is the same whichever caller
  // comes first.
  const PatchKey key{-glyph.face, glyph.index, static_cast<int>(std::lround(size * kSizeSteps)),
                     static_cast<int>(std::lround(outline * kSizeSteps))};
  if (const Patch* known = painter.Patches().Find(key)) return *known;
  return painter.Patches().Add(key,
                               Service<Fonts>().Draw(glyph, key.size / kSizeSteps, key.outline / kSizeSteps));
}

void Print(Painter& painter, const TextLayout& layout, const Pass& pass) {
  const float pixels = layout.fontSize * painter.Resolution();
  for (const TextLayout::Letter& letter : layout.letters) {
    const Patch& patch = PatchFor(painter, letter.glyph, pixels, pass.outline * pixels);
    // Only baselines are put on the pixel grid: doing so sideways would make the spacing uneven.
    const Vec2 exact = pass.origin + letter.place;
    const Vec2 place{exact.x, painter.Snapped(exact).y};
    const Box2 box{place + patch.pixels.min / painter.Resolution(),
                   place + patch.pixels.max / painter.Resolution()};
    painter.Quad(patch, box, {Vec2(0), Vec2(1)}, pass.top, pass.foot);
  }
}

}  // namespace

const TextLayout& Text::LayoutIn(Vec2 size) const {
  const TextStyle& style = *this;
  // Colours, outline and shadow are no part of the layout, so animating them does not set the text
  // again.
  if (!layout_ || layout_->text != text || layout_->style != style || layout_->room != size) {
    layout_ = std::make_shared<TextLayout>(text, style, size);
  }
  return *layout_;
}

Vec2 Text::Measure() const { return LayoutIn(Rect::BoxOf(&object()).Size()).size; }

void Text::Paint(Painter& painter, const Box2& box) const {
  const TextLayout& layout = LayoutIn(box.Size());
  // Text that does not shrink can stick out of its box, so the test allows for the text's own
  // size.
  if (!painter.Shows(box.Grown(layout.size))) return;
  // At a text alpha of 0.5, an opaque outline gets 0.25.
  const Color edge{Vec3(outlineColor),
                   outlineColor.a * color.a * color.a};  // a fading text shows no dark core
  if (shadow != Vec2(0)) Print(painter, layout, {outline, box.min + shadow * layout.fontSize, edge, edge});
  if (outline > 0) Print(painter, layout, {outline, box.min, edge, edge});
  Print(painter, layout, {0, box.min, color, color * footTint});
}

}  // namespace engine
