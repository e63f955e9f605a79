// The error that ends the program: a missing or malformed asset, an unknown scene, a save in use.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// Its text is one line that names the thing and the reason. Unlike every other exception it is not
// caught by the step: it travels up to main, which prints it.
class Error : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace engine
