/*
 * Passes each message to stderr, unless it is plain information, and then to the hook, if one is
 * set. The hook and the count of failures share one `LogState`.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/service.h"

namespace engine {
namespace {

struct LogState {
  Log::Hook hook;
  int failures = 0;
};

}  // namespace

void Log::Write(LogKind kind, std::string_view message) {
  if (kind != LogKind::kInfo) std::fputs(fmt::format("{}\n", message).c_str(), stderr);
  Quietly(kind, message);
}

void Log::Quietly(LogKind kind, std::string_view message) {
  if (const Hook& hook = Service<LogState>().hook) hook(kind, message);
}

void Log::Failure(std::string_view where, std::string_view reason) {
  // Counted before it is reported, so a hook that asks for `FailureCount` sees this one included.
  ++Service<LogState>().failures;
  Write(LogKind::kException, fmt::format("a callback of {} failed: {}", where, reason));
}

int Log::FailureCount() { return Service<LogState>().failures; }

void Log::SetHook(Hook hook) { Service<LogState>().hook = std::move(hook); }

}  // namespace engine
