// The stored key that says whether one skin of one gun is owned (1) or not.
#pragma once

#include <fmt/format.h>

#include <string>

namespace data {

inline std::string SkinKey(int gunId, int skin) {
  return fmt::format("gunmaterials{}guns{}ishave", gunId, skin);
}

}  // namespace data
