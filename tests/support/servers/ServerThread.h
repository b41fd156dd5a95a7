#pragma once

// Header-only: an httplib server (the stand-in server's routes, a test's own) on a free port of
// 127.0.0.1, in a thread of its own from Start until Stop or the end of this object. Declare it
// after the server it runs, so it stops first.

#include <httplib.h>

#include <string>
#include <thread>

#include "tests/support/Wait.h"

namespace testsupport {

class ServerThread {
 public:
  ServerThread() = default;
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  ~ServerThread() { Stop(); }

  // Binds and starts the server, its request log silenced; false when no port binds or its
  // accept loop does not start.
  [[nodiscard]] bool Start(httplib::Server& server) {
    server.set_logger([](const httplib::Request&, const httplib::Response&) {});
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    server_ = &server;
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the accept loop runs would be lost.
    return WaitUntil([&server] { return server.is_running(); });
  }
  void Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  // The address of path on the server ("/..." or empty).
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server* server_ = nullptr;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testsupport
