// Sets a text in lines within a rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/fonts.h"

namespace engine {

struct TextLayout {
  struct Letter {
    Glyph glyph;
    Vec2 place;  // on its baseline, from the rectangle's bottom left
  };

  // A side of `room` that is 0 sets no limit.
  TextLayout(std::string text, const TextStyle& style, Vec2 room);

  std::string text;
  TextStyle style;
  Vec2 room;

  float fontSize;  // after shrinking
  Vec2 size{0};
  std::vector<Letter> letters;  // spaces left out
};

}  // namespace engine
