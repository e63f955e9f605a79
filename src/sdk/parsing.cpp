#include "sdk/parsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sdk {
namespace {

// Copying and writing JSON recurse, so an unlimited depth would let a text overflow the stack.
constexpr int kDeepestNesting = 64;

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int Truncate(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Json ParseJson(const std::string& text) {
  bool tooDeep = false;
  const auto keep = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > kDeepestNesting;
    return !tooDeep;
  };
  Json parsed = Json::parse(text, keep, /*allow_exceptions=*/false);
  return tooDeep || parsed.is_discarded() ? Json() : parsed;
}

const Json& Member(const Json& object, const std::string& key) {
  static const Json kNull;
  const auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

std::string AsText(const Json& value, const std::string& missing) {
  if (value.is_null()) return missing;
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sdk
