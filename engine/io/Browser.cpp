#include "engine/io/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";

struct BrowserState {
  std::mutex mutex;
  bool launching = false;
  std::vector<std::string> opened;
};

BrowserState& State() {
  static BrowserState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Starts the opener with the address as its only argument, its output to /dev/null; a thread
// of its own reaps it.
bool Launch(const std::string& url, std::string* error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = kOpener;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int status = posix_spawnp(&pid, kOpener, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (status != 0) {
    if (error) *error = std::string(kOpener) + ": " + std::strerror(status);
    return false;
  }
  std::thread([pid] {
    int ignored = 0;
    while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool IsOpenableAddress(std::string_view url) {
  for (const char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  for (const std::string_view scheme : {"http://", "https://", "mailto:"})
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

bool OpenInBrowser(const std::string& url, std::string* error) {
  if (!IsOpenableAddress(url)) {
    if (error) *error = "refused the address: only http, https and mailto addresses are opened";
    return false;
  }
  bool launching = false;
  {
    std::lock_guard lock(State().mutex);
    State().opened.push_back(url);
    launching = State().launching;
  }
  return !launching || Launch(url, error);
}

void SetBrowserLaunching(bool launch) {
  std::lock_guard lock(State().mutex);
  State().launching = launch;
}

bool IsBrowserLaunching() {
  std::lock_guard lock(State().mutex);
  return State().launching;
}

const std::vector<std::string>& OpenedAddresses() {
  return State().opened;
}

void ClearOpenedAddresses() {
  std::lock_guard lock(State().mutex);
  State().opened.clear();
}

}  // namespace engine
