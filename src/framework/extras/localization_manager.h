// Texts by key, from the "key=value" lines of the language's text resource.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace framework {

class LocalizationManager {
 public:
  static constexpr const char* chinese = "Chinese";
  static constexpr const char* english = "English";
  static constexpr const char* language = english;

  static LocalizationManager& GetInstance();

  // A line without "=" is skipped, and the first of a repeated key stays.
  LocalizationManager();

  std::optional<std::string> GetValue(const std::string& key) const;

 private:
  std::map<std::string, std::string> dic;
};

}  // namespace framework
