// A player of the games service, as the Java side describes one.
#pragma once

#include <optional>
#include <string>

#include "sdk/parsing.h"

namespace sdk {

struct PlayGameUserInfo {
  std::string displayName;
  std::string playerId;
  std::string name;

  static std::optional<PlayGameUserInfo> Parse(const std::string& text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) return std::nullopt;
    return PlayGameUserInfo{AsText(Member(json, "displayName")), AsText(Member(json, "playerId")),
                            AsText(Member(json, "name"))};
  }
};

}  // namespace sdk
