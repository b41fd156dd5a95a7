// Common's logging group: silent debug entry points and the one error line that reaches
// the engine log.

#pragma once

// Logging members of Common. The debug entry points write nothing; only LogError writes, to
// the engine's error log (and so to the crash report's log hook).

#include <string_view>

struct CommonLog {
  static void Log(std::string_view) {}
  static void Log2(std::string_view, int /*debug_lv*/) {}
  static void DebugTimeOut(std::string_view) {}
  static void LogError(std::string_view message, std::string_view extra = {});
};
