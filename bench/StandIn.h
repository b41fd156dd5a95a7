// The loopback stand-in server of the build, started as its own process for a benchmark that
// runs the client against it, and stopped again at the end.
#pragma once

#include <cstdio>
#include <string>
#include <thread>

#include "bench/Spawned.h"

namespace bench {

class StandIn {
 public:
  // Serves the build's sample world (the art set joined in) on a free port.
  StandIn() {
    _out = _server.Start({PITCH_DEVSERVER, "--port", "0", "--data", PITCH_SAMPLE_WORLD, "--keys",
                          PITCH_RESOURCES_DIR "/Texts/keys"},
                         false);
    // Its first line names the address; the rest (a line a request) is read and dropped so
    // the server never blocks on a full pipe.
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
    _server.Stop();
    if (_drain.joinable()) _drain.join();
    if (_out) std::fclose(_out);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // "http://127.0.0.1:PORT/", or empty when it did not start.
  const std::string& url() const { return _url; }

 private:
  Spawned _server;
  std::FILE* _out = nullptr;
  std::thread _drain;
  std::string _url;
};

}  // namespace bench
