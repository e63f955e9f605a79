#include "framework/widgets/typed_text.h"

#include <algorithm>

namespace framework {
namespace {

// The text with a line break at each space where the whole of it wraps in the label. Typed into that,
// a word that does not fit at the end of a line starts on the next one, instead of jumping there once it
// is long enough. Lines wrap alike before any space, so each word's prefix tells where it goes.
std::string WithItsLineBreaks(engine::Text& label, std::string text) {
  if (!label.wraps) return text;
  float height = 0;
  std::size_t boundary = std::string::npos;  // before the word being looked at
  for (std::size_t end = 0; end <= text.size(); ++end) {
    if (end < text.size() && text[end] != ' ' && text[end] != '\n') continue;
    label.text = text.substr(0, end);
    const float now = label.Measure().y;
    if (now > height && height > 0 && boundary != std::string::npos && text[boundary] == ' ')
      text[boundary] = '\n';
    height = now;
    boundary = end;
  }
  return text;
}

// The first `length` bytes, with blank lines for the lines still to come, so that a text set in the
// middle of its label does not move up as its lines are typed.
std::string Typed(const std::string& broken, std::size_t length) {
  std::string typed = broken.substr(0, length);
  if (typed.ends_with('\n')) typed += ' ';  // an empty last line takes no room
  for (auto rest = std::ranges::count(broken.begin() + length, broken.end(), '\n'); rest > 0; --rest)
    typed += "\n ";
  return typed;
}

}  // namespace

engine::Routine TypeText(engine::Ref<engine::Text> label, std::string text, float secondsPerLetter) {
  const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
  const std::string broken = WithItsLineBreaks(*label, text);
  label->text.clear();
  for (std::size_t length = 1; length <= text.size(); ++length) {
    if (continuesLetter(text[length])) continue;
    label->text = length < text.size() ? Typed(broken, length) : text;
    co_await engine::RealSeconds(secondsPerLetter);
  }
}

}  // namespace framework
