#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An HTTP server on 127.0.0.1 for tests: it answers with canned responses per method and path
// and records every request it receives, so a test can assert on what the client sent.
namespace testsupport {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct LoopbackRequest {
  std::string method;
  std::string path;   // without the query
  std::string query;  // the raw text after '?', empty when none
  Fields headers;     // names as the client sent them
  std::string body;
  Fields form;  // query fields then URL-encoded body fields, decoded

  std::optional<std::string> Header(const std::string& name) const;  // any case
  std::optional<std::string> Field(const std::string& name) const;
};

struct LoopbackResponse {
  LoopbackResponse(std::string body_ = {}, int status_ = 200)
      : status(status_), body(std::move(body_)) {}

  LoopbackResponse& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  LoopbackResponse& Delay(int ms) {
    delay_ms = ms;
    return *this;
  }
  LoopbackResponse& Stall() {
    stall = true;
    return *this;
  }
  LoopbackResponse& HoldAfter(std::size_t bytes) {
    hold_after = bytes;
    return *this;
  }

  int status = 200;
  Fields headers;  // sent with the names as given
  std::string body;
  std::string content_type = "application/octet-stream";
  // Waits this long before answering; ends early when the server stops.
  int delay_ms = 0;
  // Never answers while the server runs: for time-out tests, which a late answer must not race.
  bool stall = false;
  // Sends only this many bytes of the body, then holds the rest until ReleaseHeld().
  std::size_t hold_after = static_cast<std::size_t>(-1);
  // When set, makes the answer from the request instead of the fields above.
  std::function<LoopbackResponse(const LoopbackRequest&)> handler;
};

class LoopbackServer {
 public:
  LoopbackServer();  // listening on a free port once constructed
  // The same over TLS with the given PEM certificate and key ("https://" addresses).
  LoopbackServer(const std::string& cert_file, const std::string& key_file);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return _port; }
  // "http://127.0.0.1:<port>" + path (https for a TLS server)
  std::string Url(const std::string& path) const;

  // method "GET", "POST", ... or "*" for any. A path without an answer gets 404.
  void Serve(const std::string& method, const std::string& path, LoopbackResponse response);

  std::vector<LoopbackRequest> Requests() const;
  std::size_t RequestCount() const;
  void ClearRequests();
  // Lets every held body go on.
  void ReleaseHeld();

 private:
  struct Impl;
  void Start();

  std::unique_ptr<Impl> _impl;
  int _port = 0;
  bool _tls = false;
};

}  // namespace testsupport
