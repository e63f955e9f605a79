#include "sdk/parsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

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

// The deepest nesting of arrays and objects, in one pass: brackets inside strings do not count. Asking the
// parser to watch the depth instead costs it time that grows with the square of the entries.
int Nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char letter : text) {
    if (escaped) {
      escaped = false;
    } else if (inString) {
      escaped = letter == '\\';
      inString = letter != '"';
    } else if (letter == '"') {
      inString = true;
    } else if (letter == '[' || letter == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return deepest;
}

// Builds the value as the parser reads it. Json keeps an object's members in order in a list, which finds
// a key by looking through it all; each open object here keeps an index of its keys instead, so that an
// object of many members takes time in step with its length. A key given twice keeps its first place and
// its last value, as Json itself does.
class Builder {
 public:
  Json Result() { return std::move(root_); }

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
  bool string(Json::string_t& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  bool key(Json::string_t& key) {
    Container& object = open_.back();
    Members& members = object.value->get_ref<Json::object_t&>();
    const auto [found, isNew] = object.keys.try_emplace(key, members.size());
    if (isNew) members.emplace_back(std::move(key), nullptr);
    object.member = &members[found->second].second;
    return true;
  }

 private:
  using Members = Json::object_t::Container;  // the list alone, without its search for the key

  struct Container {
    Json* value;
    std::unordered_map<std::string, std::size_t> keys;  // an object's, to their places
    Json* member = nullptr;                             // which its next value fills
  };

  // Open values stay where they are, since only the last of each is ever added to.
  Json& Next() {
    if (open_.empty()) return root_;
    Container& open = open_.back();
    return open.value->is_array() ? open.value->emplace_back() : *open.member;
  }
  bool Add(Json value) {
    Next() = std::move(value);
    return true;
  }
  bool Open(Json value) {
    Json& next = Next();
    next = std::move(value);
    open_.push_back({&next});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json root_;
  std::vector<Container> open_;  // from the outermost
};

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
  if (Nesting(text) > kDeepestNesting) return {};
  Builder builder;
  return Json::sax_parse(text, &builder) ? builder.Result() : Json();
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
