// A program a benchmark starts as its own process and stops again at the end (SIGTERM, then
// waits for it), its errors dropped and one pipe read from it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class Spawned {
 public:
  Spawned() = default;
  ~Spawned() { Stop(); }
  Spawned(const Spawned&) = delete;
  Spawned& operator=(const Spawned&) = delete;

  // Starts `args` (the program first, looked up on PATH when it names no folder) with a pipe:
  // its standard output, or with `pass_descriptor` a descriptor of its own whose number takes
  // the place of every "{fd}" argument. The pipe's read end, or null when it did not start.
  std::FILE* Start(std::vector<std::string> args, bool pass_descriptor) {
    int out[2];
    if (_pid > 0 || args.empty() || pipe(out) != 0) return nullptr;
    std::vector<char*> argv;
    for (std::string& arg : args) {
      if (pass_descriptor && arg == "{fd}") arg = std::to_string(out[1]);
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!pass_descriptor) posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!started) {
      _pid = -1;
      close(out[0]);
      return nullptr;
    }
    return fdopen(out[0], "r");
  }

  bool IsRunning() const { return _pid > 0; }

  void Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

 private:
  pid_t _pid = -1;
};

}  // namespace bench
