// The log: info, warning and error lines to stderr and to installed hooks.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Lines go to stderr as "[error] ..." and to every installed hook. Safe from any thread.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Log(LogLevel level, std::string_view message);

// Observers of the log (tests, the crash report). Hooks run on the logging thread, after the
// line is written, and must not log themselves.
using LogHook = std::function<void(LogLevel, std::string_view)>;
int AddLogHook(LogHook hook);
void RemoveLogHook(int id);

// Keeps stderr quiet below the given level (hooks still see every line). Default: Info.
void SetLogStderrLevel(LogLevel level);

}  // namespace engine
