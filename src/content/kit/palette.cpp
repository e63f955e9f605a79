/*
 * Builds the paths of the kit's SVG pictures from short names, with the paint as an ending where a
 * picture comes in several. The digit sets go through Art as well, so the folder is named in one
 * place.
 */
#include "content/kit/palette.h"

#include <fmt/format.h>

namespace ui {
namespace {

// In the order of Paint, whose value is the index.
constexpr std::string_view kPaintNames[] = {"red", "gold", "green", "teal", "purple", "grey"};

std::vector<engine::Sprite> Digits(std::string_view set) {
  std::vector<engine::Sprite> digits;
  // Entry n has to be the picture of digit n.
  for (int digit = 0; digit < 10; ++digit) digits.push_back(Art(fmt::format("digit_{}_{}", set, digit)));
  return digits;
}

}  // namespace

engine::Sprite Icon(std::string_view name) { return fmt::format("ui/icons/{}.svg", name); }

engine::Sprite Art(std::string_view name) { return fmt::format("ui/kit/{}.svg", name); }

engine::Sprite Art(std::string_view name, Paint paint) {
  // Art("button", Paint::kGreen) becomes "button_green", then ui/kit/button_green.svg.
  return Art(fmt::format("{}_{}", name, kPaintNames[static_cast<int>(paint)]));
}

std::vector<engine::Sprite> GoldDigits() { return Digits("gold"); }

std::vector<engine::Sprite> WhiteDigits() { return Digits("white"); }

}  // namespace ui
