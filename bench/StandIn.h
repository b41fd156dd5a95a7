// The loopback stand-in server of the build, started as its own process for a benchmark that
// runs the client against it, and stopped again at the end.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

extern char** environ;

namespace bench {

class StandIn {
 public:
  // Serves the build's sample world (the art set joined in) on a free port.
  StandIn() {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);
    std::string program = PITCH_DEVSERVER, world = PITCH_SAMPLE_WORLD,
                keys = PITCH_RESOURCES_DIR "/Texts/keys";
    std::string port = "--port", zero = "0", data = "--data", keys_arg = "--keys";
    char* argv[] = {program.data(), port.data(),     zero.data(), data.data(),
                    world.data(),   keys_arg.data(), keys.data(), nullptr};
    const bool started = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!started) {
      _pid = -1;
      close(out[0]);
      return;
    }
    // Its first line names the address; the rest (a line a request) is read and dropped so
    // the server never blocks on a full pipe.
    _out = fdopen(out[0], "r");
    char line[512];
    if (!_out || !std::fgets(line, sizeof line, _out)) return;
    const std::string first = line;
    const auto at = first.find("http://");
    if (at == std::string::npos) return;
    _url = first.substr(at, first.find(' ', at) - at);
    _drain = std::thread([out = _out] {
      char rest[512];
      while (std::fgets(rest, sizeof rest, out)) {
      }
    });
  }
  ~StandIn() {
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
    }
    if (_drain.joinable()) _drain.join();
    if (_out) std::fclose(_out);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // "http://127.0.0.1:PORT/", or empty when it did not start.
  const std::string& url() const { return _url; }

 private:
  pid_t _pid = -1;
  std::thread _drain;
  std::FILE* _out = nullptr;
  std::string _url;
};

}  // namespace bench
