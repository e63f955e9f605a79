/*
 * Adds a time, a level tag and the calling place to messages and hands them to a writer function.
 * The game's messages are filtered by level flags before they are formatted; the engine's come in
 * through a hook and pass the same filter. Levels and writer live in one service, whose
 * construction sets the hook.
 */
#include "framework/debug_util.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace framework {
namespace {

using engine::LogKind;

struct Logger {
  Logger() {
    // The hook captures nothing and finds the logger through its service at each message, so it
    // keeps no pointer to this object.
    engine::Log::SetHook([](LogKind kind, std::string_view message) {
      DebugUtil::ProcessLogMessageReceived(message, {}, kind);
    });
  }

  int levels = DEBUG | INFO | WARNING | ERROR | EXCEPTION | CRITICAL;
  LogWriter writer;
};

// Levels are single bits: with ERROR and CRITICAL on, the flags are 40, and 40 & WARNING is 0.
bool IsOn(E_LogLevel level) { return (DebugUtil::CurrentLogLevels() & level) != 0; }

void WriteLine(E_LogLevel level, const char* tag, std::string_view message, bool isShowStack,
               DebugUtil::Place at) {
  if (!IsOn(level)) return;
  DebugUtil::Log(fmt::format(" [{}]: {}\n{}", tag, message, isShowStack ? DebugUtil::GetStackInfo(at) : ""),
                 level, true);
}

std::pair<E_LogLevel, const char*> LevelOf(LogKind kind) {
  switch (kind) {
    case LogKind::kError:
      return {ERROR, "ERROR"};
    case LogKind::kWarning:
      return {WARNING, "WARNING"};
    case LogKind::kException:
      return {EXCEPTION, "EXCEPTION"};
    // Any other kind counts as DEBUG, so that flag also turns the engine's ordinary messages on
    // and off.
    default:
      return {DEBUG, "DEBUG"};
  }
}

// "void menus::PanelMain::OnStart()" gives "PanelMain.OnStart".
std::string TypeAndMethod(std::string signature) {
  signature = signature.substr(0, signature.rfind('('));
  // Without a space, rfind gives npos, and npos + 1 is 0, so nothing is erased.
  signature.erase(0, signature.rfind(' ') + 1);
  // The last "::" has to become a dot first: the last colon left then ends the namespaces, and the
  // cut below keeps "PanelMain.OnStart". A name without colons stays whole, again because npos + 1
  // is 0.
  if (const auto scope = signature.rfind("::"); scope != std::string::npos) signature.replace(scope, 2, ".");
  return signature.substr(signature.rfind(':') + 1);
}

}  // namespace

void LogWriter::WriteLog(const std::string& msg, E_LogLevel level, bool writeEditorLog) const {
  // `_logWriter` can be replaced by any function; if it is left empty, this call throws
  // std::bad_function_call.
  _logWriter(msg, level, writeEditorLog);
}

void LogWriter::Write(const std::string&, E_LogLevel, bool) {
  static std::mutex _locker;
  const std::lock_guard lock(_locker);
}

int& DebugUtil::CurrentLogLevels() { return engine::Service<Logger>().levels; }

LogWriter& DebugUtil::_logWriter() { return engine::Service<Logger>().writer; }

// Asking for the service is enough to build the logger, so even this call hooks the engine's
// messages.
void DebugUtil::Debug(std::string_view, bool) { engine::Service<Logger>(); }

void DebugUtil::Info(std::string_view message, bool isShowStack, Place at) {
  WriteLine(INFO, "INFO", message, isShowStack, at);
}

void DebugUtil::Warning(std::string_view message, bool isShowStack, Place at) {
  WriteLine(WARNING, "WARNING", message, isShowStack, at);
}

void DebugUtil::Error(std::string_view message, bool isShowStack, Place at) {
  WriteLine(ERROR, "ERROR", message, isShowStack, at);
}

void DebugUtil::Critical(std::string_view message, bool isShowStack, Place at) {
  WriteLine(CRITICAL, "CRITICAL", message, isShowStack, at);
}

void DebugUtil::Except(const std::exception& ex, std::string_view message, Place at) {
  if (!IsOn(EXCEPTION)) return;
  Log(fmt::format(" [EXCEPTION]: {}{}{}{}", message, message.empty() ? "" : "\n", ex.what(),
                  GetStackInfo(at)),
      CRITICAL, true);
}

// Does not look at the level flags; the callers here do so first. Their messages begin with a
// space, which parts them from the time.
void DebugUtil::Log(std::string_view message, E_LogLevel level, bool writeEditorLog) {
  const std::string time = engine::Clock::Format(engine::Clock::Now(), "%Y-%m-%d %H:%M:%S");
  _logWriter().WriteLog(time + std::string(message), level, writeEditorLog);
}

// `at` is handed down from the public methods, whose default argument is evaluated at their
// caller. Left out on the way, it would name a place in this file instead.
std::string DebugUtil::GetStackInfo(Place at) {
  return fmt::format("{}()\n{}", TypeAndMethod(at.function_name()), BuildStackTraceMessage(at));
}

std::string DebugUtil::BuildStackTraceMessage(Place at) {
  if (at.line() == 0) return "没有堆栈信息";  // no stack information
  const std::string file = std::filesystem::path(at.file_name()).filename();
  return fmt::format("源文件：{},行号：{}", file, at.line());  // source file, line number
}

void DebugUtil::ProcessLogMessageReceived(std::string_view message, std::string_view stackTrace,
                                          LogKind type) {
  const auto [level, name] = LevelOf(type);
  // The engine's messages pass false for `writeEditorLog`, where the game's own pass true.
  if (IsOn(level)) Log(fmt::format(" [SYS_{}]: {}\n{}", name, message, stackTrace), level, false);
}

}  // namespace framework
