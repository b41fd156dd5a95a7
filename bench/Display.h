// A display for a benchmark that draws in a real window: the session's own (DISPLAY), else a
// virtual one (Xvfb) started for the benchmark and stopped again at the end.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace bench {

class Display {
 public:
  Display() {
    if (const char* own = std::getenv("DISPLAY"); own && *own) {
      _name = own;
      return;
    }
    // A run told to draw without a display (the test run's dummy driver) gets none.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
      return;
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);
    // It picks a free display and writes its number to the pipe once it serves.
    std::string program = "Xvfb", fd_arg = "-displayfd", fd = std::to_string(out[1]),
                screen = "-screen", zero = "0", size = "1280x800x24", nolisten = "-nolisten",
                tcp = "tcp";
    char* argv[] = {program.data(), fd_arg.data(),   fd.data(),  screen.data(), zero.data(),
                    size.data(),    nolisten.data(), tcp.data(), nullptr};
    const bool started =
        posix_spawnp(&_pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!started) {
      _pid = -1;
      close(out[0]);
      return;
    }
    char number[32] = {};
    std::FILE* in = fdopen(out[0], "r");
    if (in && std::fgets(number, sizeof number, in) && number[0] >= '0' && number[0] <= '9') {
      _name = ":" + std::string(number, std::strcspn(number, "\n"));
      setenv("DISPLAY", _name.c_str(), 1);
    }
    if (in) std::fclose(in);
  }
  ~Display() {
    if (_pid <= 0) return;
    unsetenv("DISPLAY");
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // ":N", or empty when there is none.
  const std::string& name() const { return _name; }

 private:
  pid_t _pid = -1;
  std::string _name;
};

}  // namespace bench
