#include "engine/assets/svg_scan.h"

#include <cctype>
#include <charconv>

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
  for (size_t at = text.find(property); at != text.npos; at = text.find(property, at + 1)) {
    if (at > 0 && IsNameChar(text[at - 1])) continue;
    size_t from = SkipSvgSpace(text, at + property.size());
    if (from >= text.size() || (text[from] != '=' && text[from] != ':')) continue;
    from = SkipSvgSpace(text, from + 1);
    if (from < text.size() && (text[from] == '"' || text[from] == '\'')) ++from;
    const size_t end = text.find_first_of("\"';<=>", from);  // no value holds these
    values.push_back(text.substr(from, end == text.npos ? text.npos : end - from));
  }
  return values;
}

bool IsTagOf(std::string_view tag, std::string_view element) {
  return tag.starts_with(element) &&
         (tag.size() == element.size() || IsSvgSpace(tag[element.size()]) || tag[element.size()] == '/');
}

}  // namespace engine
