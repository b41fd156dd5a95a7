/*
 * Runs an HTTP or HTTPS listener on its own thread and answers from a table that tests fill while
 * it runs. A request's body is read first, then the request is recorded, matched by method and
 * path, and answered by a fixed response or a handler, possibly after a stall, a delay or a hold
 * in mid-body. One mutex guards the table, the record, the release counter and the stop flag,
 * since test and server threads share them. One condition variable wakes waiting answers, both for
 * a release and for the stop that must come before the listener is joined.
 */
#include "tests/support/servers/LoopbackServer.h"

#include <httplib.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {
namespace {

// Bodies are read by the handler, not by the server library: its form reader refuses form
// bodies over 8 KB, and a match's save record is larger. The bound keeps a runaway client from
// filling the memory.
constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

bool IEquals(const std::string& a, const std::string& b) {
  return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The first match wins, so a query field hides a body field of the same name.
std::optional<std::string> Lookup(const Fields& fields, const std::string& name, bool any_case) {
  for (const auto& [n, v] : fields) {
    if (any_case ? IEquals(n, name) : n == name) return v;
  }
  return std::nullopt;
}

// Decoded by the server library, independently of the client's encoder, so a test catches a
// wrong encoding.
std::string FormDecode(const std::string& s) {
  // The true also turns a plus sign into a space: "a+b%21" becomes "a b!".
  return httplib::detail::decode_url(s, true);
}

// Splits before decoding, so an encoded "&" or "=" stays inside its value. "a=1&&b" gives a with
// "1" and b with an empty text; the empty pair is skipped.
void AppendForm(const std::string& text, Fields& out) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('&', pos);
    if (end == std::string::npos) end = text.size();
    std::string pair = text.substr(pos, end - pos);
    if (!pair.empty()) {
      // Only the first "=" divides the pair: "k=a=b" gives k the value "a=b".
      std::size_t eq = pair.find('=');
      out.emplace_back(FormDecode(pair.substr(0, eq)),
                       eq == std::string::npos ? std::string() : FormDecode(pair.substr(eq + 1)));
    }
    pos = end + 1;
  }
}

}  // namespace

std::optional<std::string> LoopbackRequest::Header(const std::string& name) const {
  return Lookup(headers, name, true);
}

std::optional<std::string> LoopbackRequest::Field(const std::string& name) const {
  return Lookup(form, name, false);
}

struct LoopbackServer::Impl {
  explicit Impl(std::unique_ptr<httplib::Server> s)
      : server_ptr(std::move(s)), server(*server_ptr) {}

  // Must stay declared before the reference below, which is initialized from it. The base type
  // lets plain and TLS servers share the rest.
  std::unique_ptr<httplib::Server> server_ptr;
  httplib::Server& server;
  std::thread thread;
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::map<std::pair<std::string, std::string>, LoopbackResponse> answers;
  std::vector<LoopbackRequest> requests;
  // A counter, not a flag: a release frees the bodies already held, and later answers can still be
  // held.
  std::uint64_t release_generation = 0;
  bool stopping = false;

  LoopbackRequest Record(const httplib::Request& req, std::string body) {
    LoopbackRequest r;
    r.method = req.method;
    r.path = req.path;
    if (auto q = req.target.find('?'); q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [name, value] : req.headers) r.headers.emplace_back(name, value);
    r.body = std::move(body);
    AppendForm(r.query, r.form);
    // Needs the headers copied above. The prefix test below also accepts a type followed by a
    // charset.
    auto type = r.Header("Content-Type");
    if (type && type->starts_with("application/x-www-form-urlencoded")) AppendForm(r.body, r.form);
    std::lock_guard lock(mutex);
    requests.push_back(r);
    return r;
  }

  // An answer for the exact method goes before one for "*". The copy lets the caller work without
  // the lock while a test replaces the entry.
  std::optional<LoopbackResponse> Find(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = answers.find({method, path});
    if (it == answers.end()) it = answers.find({"*", path});
    if (it == answers.end()) return std::nullopt;
    return it->second;
  }

  // Returns false when the server is stopping.
  bool Wait(int ms) {
    std::unique_lock lock(mutex);
    // wait_for returns the value of stopping, hence the negation: true means the full delay has
    // passed.
    return !changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
  }

  void WaitForStop() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return stopping; });
  }

  void Handle(const httplib::Request& req, std::string request_body, httplib::Response& res) {
    // Recorded before the lookup, so requests that end in 404 are counted too.
    LoopbackRequest request = Record(req, std::move(request_body));
    std::optional<LoopbackResponse> found = Find(req.method, req.path);
    if (!found) {
      res.status = 404;
      res.set_content("no answer for " + req.method + " " + req.path, "text/plain");
      return;
    }
    // Runs without the mutex, so a handler may itself call Serve() or Requests(). The stall, delay
    // and hold of the response it returns apply as for a fixed one.
    LoopbackResponse answer = found->handler ? found->handler(request) : *found;
    if (answer.stall) {
      WaitForStop();
      return;
    }
    if (answer.delay_ms > 0 && !Wait(answer.delay_ms)) return;
    res.status = answer.status;
    // httplib cuts a ranged body itself but leaves the status as set.
    if (res.status == 200 && !req.ranges.empty()) res.status = 206;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);
    // The default hold_after is the largest size_t, so ordinary answers leave here whole.
    if (answer.hold_after >= answer.body.size()) {
      res.set_content(answer.body, answer.content_type);
      return;
    }
    std::uint64_t generation;
    {
      // Read before any byte is sent, so a release made once the client has the first part can't
      // be missed.
      std::lock_guard lock(mutex);
      generation = release_generation;
    }
    // The provider runs after this method has returned, so it shares ownership of the body.
    auto body = std::make_shared<std::string>(std::move(answer.body));
    std::size_t hold = answer.hold_after;
    // Called again with a growing offset until the whole body is sent. With 10 bytes and a hold at
    // 4, the first call sends at most 4 and the call at offset 4 waits for the release.
    res.set_content_provider(
        body->size(), answer.content_type,
        [this, body, hold, generation](std::size_t offset, std::size_t length,
                                       httplib::DataSink& sink) {
          if (offset >= hold) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stopping || release_generation != generation; });
            // Returning false breaks off the transfer, so the stop isn't held up.
            if (stopping) return false;
          } else {
            length = std::min(length, hold - offset);
          }
          sink.write(body->data() + offset, length);
          return true;
        });
  }
};

LoopbackServer::LoopbackServer()
    : _impl(std::make_unique<Impl>(std::make_unique<httplib::Server>())) {
  Start();
}

LoopbackServer::LoopbackServer(const std::string& cert_file, const std::string& key_file)
    : _impl(std::make_unique<Impl>(
          std::make_unique<httplib::SSLServer>(cert_file.c_str(), key_file.c_str()))),
      _tls(true) {
  if (!_impl->server.is_valid()) {
    std::fprintf(stderr, "LoopbackServer: cannot load %s / %s\n", cert_file.c_str(),
                 key_file.c_str());
    // No thread is started and the port stays 0; the destructor copes with that.
    return;
  }
  Start();
}

void LoopbackServer::Start() {
  // One answer per connection: an idle kept-alive connection holds a server thread for
  // seconds, and a screen's many loads at once would then queue behind the pool's last one.
  _impl->server.set_keep_alive_max_count(1);
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    _impl->Handle(req, req.body, res);
  };
  auto with_body = [this](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) {
    std::string body;
    const bool is_whole = reader([&body](const char* data, std::size_t length) {
      // Checked before appending, so a body of exactly the limit passes and one byte more ends the
      // reading.
      if (body.size() + length > kMaxBodyBytes) return false;
      body.append(data, length);
      return true;
    });
    // Answered without Handle(), so such a request doesn't appear in Requests().
    if (!is_whole) {
      res.status = 413;
      res.set_content("a request body is at most " + std::to_string(kMaxBodyBytes) + " bytes",
                      "text/plain");
      return;
    }
    _impl->Handle(req, std::move(body), res);
  };
  // The library gets one catch-all pattern per method; paths are told apart in Find().
  const char* any = R"(.*)";
  _impl->server.Get(any, handler);
  _impl->server.Post(any, with_body);
  _impl->server.Put(any, with_body);
  _impl->server.Delete(any, handler);
  _impl->server.Patch(any, with_body);
  // Bound before the thread starts, so the port is known when the constructor returns.
  _port = _impl->server.bind_to_any_port("127.0.0.1");
  if (_port <= 0) {
    std::fprintf(stderr, "LoopbackServer: cannot bind 127.0.0.1\n");
    return;
  }
  _impl->thread = std::thread([this] { _impl->server.listen_after_bind(); });
  // stop() before the loop runs would be lost and the destructor would wait forever.
  while (!_impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Waiting answers must be woken before the join, because the listener ends only after its workers
// have finished.
LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(_impl->mutex);
    _impl->stopping = true;
  }
  _impl->changed.notify_all();
  if (_impl->thread.joinable()) {
    _impl->server.stop();
    _impl->thread.join();
  }
}

std::string LoopbackServer::Url(const std::string& path) const {
  return (_tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(_port) + path;
}

void LoopbackServer::Serve(const std::string& method, const std::string& path,
                           LoopbackResponse response) {
  std::lock_guard lock(_impl->mutex);
  // Replaces an earlier answer for the same pair; a request that already took its copy keeps the
  // old one.
  _impl->answers[{method, path}] = std::move(response);
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(_impl->mutex);
  // A copy, so the caller can go through it while new requests arrive.
  return _impl->requests;
}

std::size_t LoopbackServer::RequestCount() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->requests.size();
}

void LoopbackServer::ClearRequests() {
  std::lock_guard lock(_impl->mutex);
  _impl->requests.clear();
}

void LoopbackServer::ReleaseHeld() {
  {
    std::lock_guard lock(_impl->mutex);
    // Changed under the mutex, so a body between its check and its sleep can't miss the wake-up.
    ++_impl->release_generation;
  }
  _impl->changed.notify_all();
}

}  // namespace testsupport
