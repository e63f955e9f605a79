// Reading an SVG's text as its rasteriser reads it, for the checks that weigh a file before it is drawn:
// tags found bracket to bracket, numbers and properties found wherever they stand.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The rasteriser parts names and numbers by these, more than XML's white space.
inline constexpr std::string_view kSvgSpace = " \t\n\v\f\r";

inline bool IsSvgSpace(char c) { return kSvgSpace.find(c) != kSvgSpace.npos; }

size_t SkipSvgSpace(std::string_view text, size_t at);

// The numbers in a text, parted by anything that is not part of a number.
std::vector<double> NumbersIn(std::string_view text);

// The values that a presentation property is given anywhere in the text, as an attribute or in a style,
// found by its whole name, whatever parts it from what comes before. They view the text.
std::vector<std::string_view> PropertyValues(std::string_view text, std::string_view property);

// A length as SVG writes it, in units: a number with a unit of its own, or a percentage of `whole`. An
// em or an ex is taken as `em` units.
double SvgLength(std::string_view value, double whole, double em);

// The most that an em may be in the text's units: the largest font size that it sets, and no less than the
// rasteriser's own.
double SvgEm(std::string_view svg);

// Calls `take(tag, close)` for each tag as the rasteriser's own parser reads them: whatever lies between a
// "<" and the next ">", quotes and comments notwithstanding, where `close` is, from its first character
// that is no space. Each byte is looked at once.
void ForEachTag(std::string_view svg, auto take) {
  for (size_t open = svg.find('<'), close; open != svg.npos; open = svg.find('<', close)) {
    close = svg.find('>', open);
    if (close == svg.npos) return;
    std::string_view tag = svg.substr(open + 1, close - open - 1);
    take(tag.substr(std::min(tag.size(), SkipSvgSpace(tag, 0))), close);
  }
}

// Whether the tag opens, or with a "/" first closes, that element.
bool IsTagOf(std::string_view tag, std::string_view element);

}  // namespace engine
