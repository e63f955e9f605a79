// Reading the texts that come from the Java side. They may hold anything, so nothing here throws.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

using Json = nlohmann::ordered_json;

// The whole text must be the number, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);  // finite ones only

// Toward zero, held within an int's range.
int Truncate(float value);

// Null when the text is not JSON or is nested absurdly deep.
Json ParseJson(const std::string& text);

// Null when `object` is not an object or lacks the key. Valid as long as `object`.
const Json& Member(const Json& object, const std::string& key);

// A string as it stands, `missing` for null, anything else as JSON.
std::string AsText(const Json& value, const std::string& missing = "");

}  // namespace sdk
