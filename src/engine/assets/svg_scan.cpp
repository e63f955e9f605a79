#include "engine/assets/svg_scan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("-_:.").find(c) != std::string_view::npos;
}

}  // namespace

size_t SkipSvgSpace(std::string_view text, size_t at) {
  while (at < text.size() && IsSvgSpace(text[at])) ++at;
  return at;
}

std::vector<double> NumbersIn(std::string_view text) {
  std::vector<double> numbers;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    const bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                        ((c == '-' || c == '.' || c == '+') && at + 1 < text.size() &&
                         (std::isdigit(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '.'));
    if (!starts) {
      ++at;
      continue;
    }
    double number = 0;
    const char* first = text.data() + at + (c == '+' ? 1 : 0);
    const auto [end, fault] = std::from_chars(first, text.data() + text.size(), number);
    if (fault == std::errc()) numbers.push_back(number);
    at = fault == std::errc() ? static_cast<size_t>(end - text.data()) : at + 1;
  }
  return numbers;
}

std::vector<std::string_view> PropertyValues(std::string_view text, std::string_view property) {
  std::vector<std::string_view> values;
  // A style's value ends at the first of these, which no value holds, and the next name is looked for past
  // it. An attribute's is the next quoted text, which may be the end of another value, so the names in it
  // are looked at too: the first quote past a name is kept until a name lies past it, and a value found
  // again is taken once, so that no text is read twice however often the name stands in a value.
  constexpr std::string_view kEnds = "\"';<=>";
  size_t quote = text.npos;  // the first past the last attribute's name, or the end where there is none
  size_t taken = text.npos;  // the one that the last attribute's value began at
  for (size_t at = text.find(property), next; at != text.npos; at = text.find(property, next)) {
    next = at + 1;
    if (at > 0 && IsNameChar(text[at - 1])) continue;
    const size_t after = at + property.size();
    size_t from = SkipSvgSpace(text, after), end = text.npos;
    if (from < text.size() && text[from] == ':') {
      from = SkipSvgSpace(text, from + 1);
      if (from < text.size() && (text[from] == '"' || text[from] == '\'')) ++from;
      end = text.find_first_of(kEnds, from);
      next = std::max(next, end);
    } else if (after < text.size() && (text[after] == '=' || IsSvgSpace(text[after]))) {
      // The rasteriser ends an attribute's name at a space or "=", and takes whatever stands before the
      // quote.
      if (quote == text.npos || quote < after)
        quote = std::min(text.find_first_of("\"'", after), text.size());
      if (quote == text.size() || quote == taken) continue;
      taken = quote;
      from = quote + 1;
      end = text.find(text[quote], from);
    } else {
      continue;
    }
    values.push_back(text.substr(from, end == text.npos ? text.npos : end - from));
    if (end == text.npos && next == text.npos) break;  // a style's value that runs to the end
  }
  return values;
}

double SvgLength(std::string_view value, double whole, double em) {
  // Units to an inch, a printer's point and pica, and centimetres, at 96 to the inch.
  static constexpr struct {
    std::string_view unit;
    double units;
  } kUnits[] = {{"px", 1}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"pt", 96.0 / 72}, {"pc", 16}};
  size_t at = SkipSvgSpace(value, 0);
  if (at < value.size() && value[at] == '+') ++at;
  double number = 0;
  const auto [end, fault] = std::from_chars(value.data() + at, value.data() + value.size(), number);
  if (fault != std::errc()) {
    const std::vector<double> numbers = NumbersIn(value);
    return numbers.empty() ? 0 : numbers.front();
  }
  const std::string_view unit = value.substr(static_cast<size_t>(end - value.data()));
  if (unit.starts_with('%')) return number / 100 * whole;
  if (unit.starts_with("em") || unit.starts_with("ex")) return number * em;
  for (const auto& [name, units] : kUnits) {
    if (unit.starts_with(name)) return number * units;
  }
  return number;
}

double SvgEm(std::string_view svg) {
  constexpr double kRasterisersEm = 16;  // units, more than it takes when no font size is set
  double em = kRasterisersEm;
  for (std::string_view value : PropertyValues(svg, "font-size")) {
    for (double size : NumbersIn(value)) em = std::max(em, std::abs(size) * 96 / 72);  // were it in points
  }
  return std::min(em, 1e12);
}

bool IsTagOf(std::string_view tag, std::string_view element) {
  return tag.starts_with(element) &&
         (tag.size() == element.size() || IsSvgSpace(tag[element.size()]) || tag[element.size()] == '/');
}

}  // namespace engine
