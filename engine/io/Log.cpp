// The log's state under a lock: level prefixes, writing to stderr, running the hooks and the
// stderr level.
#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// `mutex` guards the other three fields; whoever reads or changes them holds it.
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, LogHook>> hooks;
  int next_id = 1;
  LogLevel stderr_level = LogLevel::Info;
};

// Built on first use, so a line logged while another file's statics are being initialised still
// finds a ready state.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::vector<LogHook> hooks;
  {
    std::lock_guard lock(s.mutex);
    // Relies on the order of LogLevel: Info < Warning < Error.
    if (level >= s.stderr_level) {
      std::string line = Prefix(level);
      line.append(message);
      line.push_back('\n');
      // The line is built whole and written in one call under the lock, so lines from several
      // threads do not mix.
      std::fwrite(line.data(), 1, line.size(), stderr);
    }
    hooks.reserve(s.hooks.size());
    for (auto& [id, hook] : s.hooks) hooks.push_back(hook);
  }
  // Runs on copies after the lock is released, so a hook may add or remove hooks without deadlock.
  // A copy taken earlier can still run after RemoveLogHook returns on another thread, so what a
  // hook refers to must outlive such a call.
  for (auto& hook : hooks) hook(level, message);
}

void LogInfo(std::string_view message) {
  Log(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
  Log(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
  Log(LogLevel::Error, message);
}

int AddLogHook(LogHook hook) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not handed out again after a removal; an id that is not installed
  // removes nothing.
  int id = s.next_id++;
  s.hooks.emplace_back(id, std::move(hook));
  return id;
}

void RemoveLogHook(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.hooks, [id](const auto& h) { return h.first == id; });
}

void SetLogStderrLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderr_level = level;
}

}  // namespace engine
