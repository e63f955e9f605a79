// The SDK's running commentary.
#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"

namespace sdk {

// Logged at error level so that no log filter drops it. It tells of no error, so it stays off stderr.
template <typename... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Quietly(engine::LogKind::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sdk
