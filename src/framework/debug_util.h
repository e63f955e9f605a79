// The game's logger. Its lines end in a sink that keeps nothing, so no log text leaves the program; the
// engine reports its own failures on stderr.
#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace framework {

enum E_LogLevel { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, EXCEPTION = 16, CRITICAL = 32 };

class LogWriter {
 public:
  std::function<void(const std::string& msg, E_LogLevel level, bool writeEditorLog)> _logWriter = Write;

  void WriteLog(const std::string& msg, E_LogLevel level, bool writeEditorLog) const;
  static void Write(const std::string& msg, E_LogLevel level, bool writeEditorLog);
  void Release() {}
};

// The first use of anything here hooks the engine's messages.
class DebugUtil {
 public:
  using Place = std::source_location;
  static constexpr bool IsShowStack = true;

  static int& CurrentLogLevels();  // `E_LogLevel` flags; all at first
  static LogWriter& _logWriter();

  static void Debug(std::string_view message, bool isShowStack = IsShowStack);  // writes nothing
  static void Info(std::string_view message, bool isShowStack = IsShowStack, Place at = Place::current());
  static void Warning(std::string_view message, bool isShowStack = IsShowStack, Place at = Place::current());
  static void Error(std::string_view message, bool isShowStack = IsShowStack, Place at = Place::current());
  static void Critical(std::string_view message, bool isShowStack = IsShowStack, Place at = Place::current());

  // An exception carries no stack, so the place where it is logged stands in for one.
  static void Except(const std::exception& ex, std::string_view message = {}, Place at = Place::current());

  static void Log(std::string_view message, E_LogLevel level, bool writeEditorLog);
  static std::string GetStackInfo(Place at = Place::current());
  static std::string BuildStackTraceMessage(Place at);
  static void ProcessLogMessageReceived(std::string_view message, std::string_view stackTrace,
                                        engine::LogKind type);
  static void Release() { _logWriter().Release(); }
};

}  // namespace framework
