// What every transfer is held to: cleartext redirects, the body limit and the time-outs that
// apply whatever the request asks.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Http.h"
#include "engine/io/Threads.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

using engine::HttpClient;
using engine::HttpLimits;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LoopbackResponse;
using testsupport::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Runs a transfer to its end; one still running after `seconds` is cancelled, so a missing
// bound shows as "cancelled" rather than as a stuck test.
HttpResponse PerformAtMost(const HttpRequest& request, double seconds = 30.0,
                           const HttpClient::BodySink& sink = {}) {
  // Both flags are declared before the watchdog, which refers to them, so the watchdog is
  // destroyed first.
  std::atomic<bool> abort{false};
  std::atomic<bool> done{false};
  engine::WorkerThread watchdog([&] {
    // Measured on the steady clock, so a change of the system time neither shortens nor extends
    // the wait.
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done && Clock::now() < deadline) engine::SleepMs(5);
    // Also reached after a normal end, where it has no effect because Perform has already
    // returned.
    abort = true;
  });
  HttpResponse response = HttpClient::Perform(request, &abort, sink);
  // Ends the watchdog's loop at its next check; otherwise it would run on until the deadline.
  done = true;
  return response;
}

class ScopedLimits {
 public:
  // The limits are static in HttpClient and so reach every transfer. The old ones are read in the
  // initialiser, before the body replaces them.
  explicit ScopedLimits(const HttpLimits& limits) : _old(HttpClient::Limits()) {
    HttpClient::SetLimits(limits);
  }
  ~ScopedLimits() { HttpClient::SetLimits(_old); }

 private:
  HttpLimits _old;
};

// A socket listening on 127.0.0.1 at a free port, closed with the object.
class Listener {
 public:
  // The zeroed address has port 0, which lets the kernel choose a free port; getsockname then
  // reads back which one. The backlog sets how many connections may wait, since this class accepts
  // none itself.
  explicit Listener(int backlog) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The steps run in order and stop at the first failure. The test is then marked as failed and
    // the port stays 0, while the destructor still closes a socket that was opened.
    if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(_fd, backlog) != 0 ||
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
      return;
    }
    _port = ntohs(address.sin_port);
  }
  ~Listener() {
    for (int fd : _clients) ::close(fd);
    if (_fd >= 0) ::close(_fd);
  }
  // A copy would close the same descriptors a second time.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int fd() const { return _fd; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

  // Connects a socket of our own to it (kept open until the end).
  void ConnectOne() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(_port));
    // The kernel completes the connection from the listen queue, so this succeeds although nobody
    // calls accept.
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    _clients.push_back(fd);
  }

 private:
  int _fd = -1;
  int _port = 0;
  std::vector<int> _clients;
};

// Answers one connection with `answer` as written, then closes it: a body without any
// announced length, which the loopback fixture never sends.
class RawAnswer {
 public:
  explicit RawAnswer(std::string answer)
      : _listener(1), _thread([this, answer = std::move(answer)] { Serve(answer); }) {}
  std::string Url() const { return _listener.Url(); }

 private:
  void Serve(const std::string& answer) {
    pollfd waiting{_listener.fd(), POLLIN, 0};
    // Gives up after 30 seconds, so a test whose client does not connect can still finish.
    if (::poll(&waiting, 1, 30000) != 1) return;
    const int fd = ::accept(_listener.fd(), nullptr, nullptr);
    if (fd < 0) return;
    // Limits each recv to 10 seconds in case the client stops in the middle of its request.
    timeval limit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers. Closing a socket with unread input can
    // reset the connection, and the client could then lose part of the answer.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    for (std::size_t sent = 0; sent < answer.size();) {
      // send may take only part of the data, so the loop goes on from where it stopped. A client
      // that stops at its body limit closes early; without MSG_NOSIGNAL, writing to it would raise
      // SIGPIPE and end the whole test program.
      const ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }

  // Declared before the thread, so the socket is listening before Serve starts and stays open
  // until the thread object is gone.
  Listener _listener;
  engine::WorkerThread _thread;
};

// A 307 keeps the method and the body. "/new" is served for POST only and echoes what arrived, so
// the reply "got req_data=abc t" proves that the method, body and custom header were all repeated.
TEST(HttpBounds, LoopbackCleartextRedirectReplaysThePostThere) {
  LoopbackServer server;
  server.Serve("POST", "/old", LoopbackResponse("", 307).Header("Location", "/new"));
  LoopbackResponse echo;
  echo.handler = [](const testsupport::LoopbackRequest& got) {
    return LoopbackResponse("got " + got.body + " " + got.Header("X-Tag").value_or("-"));
  };
  server.Serve("POST", "/new", echo);
  const HttpResponse r = PerformAtMost(
      HttpRequest::Post(server.Url("/old"), "req_data=abc", "text/plain").Header("X-Tag", "t"));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.text(), "got req_data=abc t");
  EXPECT_EQ(r.final_url, server.Url("/new"));
}

TEST(HttpBounds, RedirectsTheRulesRefuseAreStoppedBeforeSending) {
  LoopbackServer server;
  const std::string port = std::to_string(server.port());
  // The first target is this machine's address in its IPv6-mapped form, and the second changes the
  // scheme. Each must be refused, with the target quoted in the error.
  const std::string targets[] = {
      // The same machine, but not a loopback literal by the rules.
      "http://[::ffff:127.0.0.1]:" + port + "/new",
      "ftp://127.0.0.1:" + port + "/new",
  };
  server.Serve("POST", "/new", LoopbackResponse("leaked"));
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    server.Serve("POST", "/old", LoopbackResponse("", 307).Header("Location", target));
    const HttpResponse r =
        PerformAtMost(HttpRequest::Post(server.Url("/old"), "req_data=secret", "text/plain"));
    EXPECT_EQ(r.error, "redirect refused: " + target);
    EXPECT_EQ(r.text(), "");
  }
  // The server's own record shows that nothing was sent to "/new", and therefore no body either.
  for (const auto& got : server.Requests()) EXPECT_EQ(got.path, "/old");
}

// A redirect the request refuses is decided before anything connects to where it points: the
// listener there takes no connection, on the client and on a worker's transfer alike.
TEST(HttpBounds, ARefusedRedirectNeverConnectsToItsTarget) {
  // Accepts nothing, so a connection made to it would stay in the queue and be found by the poll
  // at the end.
  Listener elsewhere(4);
  LoopbackServer server;
  server.Serve("GET", "/old", LoopbackResponse("", 302).Header("Location", elsewhere.Url()));
  const auto only_here = [&](std::string_view url) { return url.starts_with(server.Url("/")); };
  const HttpRequest request = HttpRequest::Get(server.Url("/old")).RedirectsOnlyTo(only_here);
  const HttpResponse performed = PerformAtMost(request);
  HttpClient client;
  engine::HttpTransfer transfer = client.Send(request);
  // Send only starts the transfer; the loop keeps calling Poll on the client until it is done.
  while (!transfer.isDone()) {
    client.Poll();
    engine::SleepMs(1);
  }
  for (const HttpResponse& r : {performed, transfer.response()}) {
    EXPECT_EQ(r.error, "redirect refused: " + elsewhere.Url());
    EXPECT_EQ(r.text(), "");
  }
  pollfd waiting{elsewhere.fd(), POLLIN, 0};
  // A timeout of 0 asks about this moment. Both transfers have ended by now, so a result of 0
  // means that neither connected.
  EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "a connection reached the refused address";
}

TEST(HttpBounds, BodiesPastTheirLimitAreStopped) {
  const std::string body(5000, 'x');
  LoopbackServer server;
  server.Serve("GET", "/sized", LoopbackResponse(body));
  // Without a Content-Length the body ends where the connection does, so its size is known only by
  // counting what arrives.
  const std::string unsized = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
  struct Case {
    const char* what;
    bool announced;  // Content-Length sent, or the body runs to the end of the connection
    std::int64_t request_limit;
    std::int64_t client_limit;
    bool too_large;
  };
  // The body has 5000 bytes, so 4999 is one too few and 5000 just enough. A request limit of 0
  // leaves the client's limit in force, here 4096. A request limit of 8192 replaces the client's
  // 4096, so the body passes.
  const Case cases[] = {
      {"announced, one byte too long", true, 4999, 1 << 20, true},
      {"announced, exactly the limit", true, 5000, 1 << 20, false},
      {"unannounced, one byte too long", false, 4999, 1 << 20, true},
      {"unannounced, exactly the limit", false, 5000, 1 << 20, false},
      {"the client's limit", true, 0, 4096, true},
      {"the request's limit over the client's", false, 8192, 4096, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpLimits limits;
    limits.max_body_bytes = c.client_limit;
    const ScopedLimits scoped(limits);
    // A RawAnswer serves a single connection, so each unannounced case gets a new one and the
    // announced cases create none.
    std::optional<RawAnswer> raw;
    if (!c.announced) raw.emplace(unsized);
    const std::string url = c.announced ? server.Url("/sized") : raw->Url();
    const HttpResponse r = PerformAtMost(HttpRequest::Get(url).MaxBody(c.request_limit));
    EXPECT_EQ(r.too_large, c.too_large);
    if (c.too_large) {
      EXPECT_NE(r.error.find("body larger than"), std::string::npos) << r.error;
      EXPECT_TRUE(r.body.empty()) << "a body stopped at its limit is dropped, not handed on";
    } else {
      EXPECT_EQ(r.error, "");
      EXPECT_EQ(r.text(), body);
    }
  }
}

TEST(HttpBounds, BytesGivenToASinkCountAgainstTheLimit) {
  // Twice the limit of 50000 and without an announced length, so the excess shows up only while
  // bytes are already going to the sink.
  RawAnswer raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(100000, 'y'));
  std::size_t sunk = 0;
  const HttpResponse r =
      PerformAtMost(HttpRequest::Get(raw.Url()).MaxBody(50000), 30.0,
                    [&](const HttpResponse&, std::string_view bytes) { sunk += bytes.size(); });
  EXPECT_TRUE(r.too_large) << r.error;
  EXPECT_GT(sunk, 0u);
  // The sink receives some bytes but none past the limit, so what it has stored stays within the
  // bound even when the transfer fails.
  EXPECT_LE(sunk, 50000u);
}

TEST(HttpBounds, AStalledTransferEndsAtTheLowSpeedLimitWithoutARequestTimeOut) {
  HttpLimits limits;
  // A transfer slower than 1000 bytes per second for one second is ended. The server sends 1000 of
  // its 100000 bytes and then holds, so the speed drops to nothing.
  limits.low_speed_bytes_per_second = 1000;
  limits.low_speed_seconds = 1;
  const ScopedLimits scoped(limits);
  LoopbackServer server;
  server.Serve("GET", "/crawl", LoopbackResponse(std::string(100000, 'z')).HoldAfter(1000));
  const HttpResponse r = PerformAtMost(HttpRequest::Get(server.Url("/crawl")));
  EXPECT_TRUE(r.timed_out) << r.error;
  // "cancelled" would mean that the watchdog stopped the transfer after 30 seconds and not the
  // limit.
  EXPECT_NE(r.error, "cancelled");
  // The bytes received before the stall stay in the body, unlike a body that breaks its size
  // limit, which is dropped.
  EXPECT_EQ(r.body.size(), 1000u);
}

TEST(HttpBounds, ConnectingToAHostThatNeverAnswersEndsAtTheConnectTimeOut) {
  HttpLimits limits;
  limits.connect_timeout_seconds = 0.5f;
  const ScopedLimits scoped(limits);
  // With its accept queue full the kernel drops further connection attempts unanswered.
  Listener full(0);
  // With a backlog of 0 one waiting connection fills the queue, and nothing accepts it, so the
  // transfer below gets no reply to its attempt.
  full.ConnectOne();
  const HttpResponse r = PerformAtMost(HttpRequest::Get(full.Url()));
  EXPECT_TRUE(r.timed_out) << r.error;
  EXPECT_NE(r.error, "cancelled");
  // No response ever began, so there is no HTTP status to report.
  EXPECT_EQ(r.status, 0);
}

}  // namespace
