// The engine's messages. Everything but plain information goes to stderr.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogKind { kInfo, kAssert, kWarning, kError, kException };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogKind::kInfo, message); }
  static void Warning(std::string_view message) { Write(LogKind::kWarning, message); }
  static void Error(std::string_view message) { Write(LogKind::kError, message); }

  // For chatter that a player need not read, whatever its kind: only the hook hears it.
  static void Quietly(LogKind kind, std::string_view message);

  // Reports and counts a callback that threw; `where` is its object's path.
  static void Failure(std::string_view where, std::string_view reason);
  static int FailureCount();

  // The one listener that also hears every message.
  using Hook = std::function<void(LogKind kind, std::string_view message)>;
  static void SetHook(Hook hook);

 private:
  static void Write(LogKind kind, std::string_view message);
};

}  // namespace engine
