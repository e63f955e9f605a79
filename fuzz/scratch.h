// What the targets share: a folder for the readers that take a file by name, and the one refusal allowed.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/error.h"
#include "fuzz/targets.h"

namespace fuzz {

inline std::string_view AsText(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Writes the bytes as `name` in a folder emptied first, which lasts until the program ends. Gives the folder.
std::filesystem::path WriteAlone(std::string_view name, Bytes bytes);

// Runs `read`, which may refuse its input by name with an `engine::Error` and nothing else.
void Refusing(auto read) {
  try {
    read();
  } catch (const engine::Error&) {
  }
}

}  // namespace fuzz
