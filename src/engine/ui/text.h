// Shows UTF-8 text in the object's rectangle, drawn at the screen's own resolution.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// Characters that a typeface lacks, such as Chinese ones, come from a fallback face.
enum class Typeface { kPoster, kBody, kBodyBold };  // kPoster is narrow and has capitals only

struct TextStyle {
  Typeface typeface = Typeface::kBody;
  float fontSize = 20;           // canvas units to the em
  Vec2 align = anchor::kMiddle;  // where in the rectangle the text sits
  bool wraps = false;            // breaks lines at the rectangle's width; "\n" always breaks
  bool shrinksToFit = false;     // gets smaller instead of sticking out of the rectangle
  float lineSpacing = 1.2f;      // ems from one baseline to the next
  float letterSpacing = 0;       // ems

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

class Text : public Graphic, public TextStyle {
 public:
  std::string text;
  Color footTint = kWhite;  // multiplies the colour toward the foot of each letter
  float outline = 0;        // ems
  Color outlineColor = kBlack;
  Vec2 shadow{0};  // offset in ems of a copy in the outline's colour

  // The room that the text takes as it is set now, in canvas units.
  Vec2 Measure() const;

  void Paint(Painter& painter, const Box2& box) const override;

 private:
  const TextLayout& LayoutIn(Vec2 size) const;

  mutable std::shared_ptr<const TextLayout> layout_;  // kept until the text, style or size changes
};

}  // namespace engine
