// Numbers from text.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

// Nothing unless the whole text, blanks around it aside, is one finite number that fits a T.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace engine
