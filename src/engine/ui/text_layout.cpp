/*
 * Turns UTF-8 text into glyphs placed on baselines. The text is first shaped into characters with
 * advances in ems, which hold for every font size, so shaping is done once. Lines are then broken,
 * again at each smaller size if the text has to shrink, and only at the end are the letters placed
 * in canvas units.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/service.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.35f;  // of the font size

// Lengths are in ems until the letters are placed.
struct Character {
  char32_t code;
  Glyph glyph;
  float advance;
};

// `end` is one past the last character. Spaces at the end belong to the line but do not count in
// `width`, so they do not upset the alignment.
struct Line {
  size_t begin, end;
  float width;
};

// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: 0xE4 is 11100100, so three bytes, and the
  // mask 0x7F >> 3 keeps its low four bits. A single leading one is a continuation byte out of
  // place.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
    // The byte that breaks the sequence is not taken, so it can start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  return code;
}

std::vector<Character> Shape(std::string_view text, const TextStyle& style) {
  Fonts& fonts = Service<Fonts>();
  std::vector<Character> characters;
  while (!text.empty()) {
    char32_t code = TakeCharacter(text);
    if (code == '\r') continue;
    if (code < ' ' && code != '\n') code = ' ';
    // A line break stays in the list, with a space's glyph, because the line breaking looks for it
    // there.
    const Glyph glyph = fonts.Find(style.typeface, code == '\n' ? ' ' : code);
    if (!characters.empty()) characters.back().advance += fonts.Kerning(characters.back().glyph, glyph);
    characters.push_back({code, glyph, glyph.advance + style.letterSpacing});
  }
  return characters;
}

// Chinese breaks between any two characters, but not before its punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
  const auto isIdeograph = [](char32_t code) { return code >= 0x3400 && code <= 0x9FFF; };
  return after != ' ' && (before == ' ' || isIdeograph(after));
}

// The longest line from `begin` that fits; a word longer than the limit is cut.
Line TakeLine(const std::vector<Character>& characters, size_t begin, float limit) {
  Line line{begin, begin, 0};
  Line atLastBreak = line;
  for (float pen = 0; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
    const Character& next = characters[line.end];
    const bool isFirst = line.end == begin;
    // `line` does not hold `next` yet, so this remembers the line as it ends just before it.
    if (!isFirst && MayBreakBetween(characters[line.end - 1].code, next.code)) atLastBreak = line;
    if (next.code != ' ') {
      // The first character is taken even if it is too wide; otherwise the line would stay empty
      // and the caller would never get on.
      if (!isFirst && pen + next.glyph.advance > limit) return atLastBreak.end > begin ? atLastBreak : line;
      line.width = pen + next.glyph.advance;
    }
    pen += next.advance;
  }
  return line;
}

std::vector<Line> BreakLines(const std::vector<Character>& characters, float limit) {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < characters.size();) {
    begin = lines.emplace_back(TakeLine(characters, begin, limit)).end;
    // The line break itself belongs to no line. "a\n\nb" gives three lines, the middle one empty,
    // while "a\n" gives only one.
    if (begin < characters.size() && characters[begin].code == '\n') ++begin;
  }
  return lines;
}

Vec2 BlockSize(const std::vector<Line>& lines, float lineSpacing) {
  // Without lines, the maximum below would have nothing to look at and size() - 1 would wrap
  // round.
  if (lines.empty()) return Vec2(0);
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * lineSpacing};
}

}  // namespace

TextLayout::TextLayout(std::string newText, const TextStyle& style, Vec2 room)
    : text(std::move(newText)), style(style), room(room), fontSize(style.fontSize) {
  const std::vector<Character> characters = Shape(text, style);
  const auto limit = [&](int axis) {
    return room[axis] > 0 ? room[axis] : std::numeric_limits<float>::infinity();
  };

  std::vector<Line> lines;
  // The limit in ems grows as the font shrinks, so lines are broken anew each time. The floor is
  // tested after a try: 0.95 to the 20th is 0.358, still above 0.35, so the last try is the 21st
  // step, at about 0.34, and is kept even if it does not fit.
  for (;; fontSize *= kShrinkStep) {
    lines =
        BreakLines(characters, style.wraps ? limit(0) / fontSize : std::numeric_limits<float>::infinity());
    size = BlockSize(lines, style.lineSpacing) * fontSize;
    const bool fits = size.x <= limit(0) && size.y <= limit(1);
    if (fits || !style.shrinksToFit || fontSize <= style.fontSize * kSmallestShare) break;
  }

  // Capitals sit in the middle of their line's em.
  const float top = (room.y - size.y) * style.align.y + size.y;
  // With capitals 0.7 em high, the baseline lies 0.85 em below the top, which leaves 0.15 em both
  // above and below them.
  float baseline = top - (1 + Service<Fonts>().CapHeight(style.typeface)) / 2 * fontSize;
  for (const Line& line : lines) {
    float pen = (room.x - line.width * fontSize) * style.align.x;
    for (size_t index = line.begin; index < line.end; ++index) {
      const Character& character = characters[index];
      if (character.code != ' ') letters.push_back({character.glyph, {pen, baseline}});
      pen += character.advance * fontSize;
    }
    baseline -= style.lineSpacing * fontSize;
  }
}

}  // namespace engine
