// The HTTP client: forms, requests, responses and transfers, polled once a frame or run to
// the end on a worker thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/HttpLimits.h"

// HTTP client. Transfers run inside HttpClient, which the engine polls once a frame (tests may
// call Poll themselves); a worker thread can instead run one transfer to its end with Perform.
// TLS peers and host names are always verified. Only http and https addresses are fetched;
// any other scheme ends the transfer at once with an error.
// Redirects (at most 10) are followed hop by hop by the client itself, each decided before
// anything looks its host up or connects to it: to https only (plain http only between loopback
// hosts, see HttpUrl.h); a 301, 302 or 303 repeats a POST as a GET, a 307 or 308 as it was. The
// time-out counts every hop together, and every transfer is bounded by HttpLimits.
namespace engine {

// Name/value pairs in the order given or received.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Decodes "%XY" escapes (and, for form and query text, '+' as a space); a broken escape stays
// as written.
std::string UrlDecode(std::string_view text, bool plus_is_space);

// One received header line into the response: a status line ("HTTP/...") starts the headers
// afresh (a redirect's are dropped) as the pseudo-header "STATUS" and gives the status; a
// "Name: value" line adds a header (both trimmed), except one named "STATUS" in any case,
// which would stand in for the status line; any other line is ignored.
struct HttpResponse;
void ReadHeaderLine(HttpResponse& response, std::string_view line);

// A URL-encoded form (application/x-www-form-urlencoded).
class HttpForm {
 public:
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

  // Appends one field; a name given twice is sent twice.
  void AddField(std::string name, std::string value);
  const HttpFields& fields() const { return _fields; }
  // The form's own request headers: its content type.
  HttpFields headers() const;
  // name=value&... with every byte but letters, digits and "*-._" percent-encoded, space as '+'.
  std::string Encode() const;

  static std::string EncodeComponent(std::string_view text);

 private:
  HttpFields _fields;
};

// What to send. Built with the static makers and the chained setters.
class HttpRequest {
 public:
  static HttpRequest Get(std::string url);
  // POST of the form's encoded body with the form's content type.
  static HttpRequest Post(std::string url, const HttpForm& form);
  static HttpRequest Post(std::string url, std::string body, std::string content_type);

  HttpRequest& Header(std::string name, std::string value);
  HttpRequest& Headers(const HttpFields& headers);
  // Whole-transfer limit; zero or less means none.
  HttpRequest& Timeout(float seconds);
  // Asks for the body from this byte offset on (an open-ended Range request).
  HttpRequest& RangeFrom(std::int64_t offset);
  // Largest body this transfer may hold (e.g. a download's own announced size); zero or less
  // means the client's limit, HttpLimits::max_body_bytes.
  HttpRequest& MaxBody(std::int64_t bytes);
  // A redirect is followed only to an address this also allows (beside the client's own
  // rules); one it refuses ends the transfer with "redirect refused" before its host is looked
  // up or connected to. Called on the thread the transfer runs on.
  HttpRequest& RedirectsOnlyTo(std::function<bool(std::string_view url)> allowed);

  const std::string& url() const { return _url; }
  bool isPost() const { return _post; }
  const std::string& body() const { return _body; }
  const HttpFields& headers() const { return _headers; }
  float timeoutSeconds() const { return _timeout_seconds; }
  std::int64_t rangeStart() const { return _range_start; }
  std::int64_t maxBodyBytes() const { return _max_body_bytes; }
  const std::function<bool(std::string_view)>& redirectCheck() const { return _redirect_check; }

 private:
  explicit HttpRequest(std::string url) : _url(std::move(url)) {}

  std::string _url;
  bool _post = false;
  std::string _body;
  HttpFields _headers;
  float _timeout_seconds = 0.0f;
  std::int64_t _range_start = -1;
  std::int64_t _max_body_bytes = 0;
  std::function<bool(std::string_view)> _redirect_check;
};

// The outcome of a transfer.
struct HttpResponse {
  // HTTP status of the last response (after redirects); 0 when no response arrived.
  long status = 0;
  // The body as received; after a failure, the bytes that did arrive (none when the body was
  // stopped at its size limit).
  Bytes body;
  // Headers of the last response with names as the server sent them. The first entry is the
  // pseudo-header "STATUS" holding the status line, e.g. "HTTP/1.1 404 Not Found".
  HttpFields headers;
  std::string final_url;
  // Empty on success. Otherwise the transport error, or the status for an HTTP error status
  // (e.g. "404 Not Found").
  std::string error;
  // The request's time-out, the connect time-out or the low-speed limit ended the transfer.
  bool timed_out = false;
  // The body grew (or was announced) past its limit; the transfer was stopped there.
  bool too_large = false;

  std::string text() const { return std::string(body.begin(), body.end()); }
  // The value of the first response header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  bool ok() const { return error.empty(); }
};

// A running or finished transfer, shared with the client. Dropping every handle abandons the
// transfer without cancelling it: it runs to its end and its result is dropped.
class HttpTransfer {
 public:
  HttpTransfer() = default;

  explicit operator bool() const { return _state != nullptr; }
  bool isDone() const;
  // Download progress 0..1: received over announced length; 0 while unknown; 1 once done.
  float progress() const;
  // The outcome once done; before that, what has arrived so far.
  const HttpResponse& response() const;
  // Stops the transfer now; it ends with the error "cancelled".
  void Cancel();

  struct State;

 private:
  friend class HttpClient;
  explicit HttpTransfer(std::shared_ptr<State> state) : _state(std::move(state)) {}
  std::shared_ptr<State> _state;
};

class Engine;

// Runs transfers on the main thread, advanced by Poll. Made while an Engine exists, the client
// is polled by it once a frame (as a ticker), and again at the start of the next frame while
// transfers run, so one that ended while the frame rested is done before that frame's routines
// look; otherwise, or in addition, call Poll yourself. One
// client may run any number of transfers at once. Not for use from several threads.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();  // cancels what still runs
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpTransfer Send(const HttpRequest& request);
  // Moves every transfer on without blocking; finished ones become done.
  void Poll();
  int runningCount() const { return static_cast<int>(_running.size()); }
  // Transfers under way now, of every client and worker thread.
  static int TransfersInFlight();

  // Takes the body piece by piece as it arrives, with the response so far (status and headers
  // are known by then), for a caller that must hold exactly what has arrived at any moment.
  using BodySink = std::function<void(const HttpResponse& head, std::string_view bytes)>;

  // Runs one transfer to its end on the calling thread (a worker thread: it blocks). A set
  // `abort` flag stops it early with the error "cancelled". With a sink, the body goes to it
  // instead of into the response.
  static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* abort = nullptr,
                              const BodySink& sink = {});

  // The bounds of every later transfer, of every client and thread; until set, the defaults
  // with the environment's overrides (HttpLimits::FromEnvironment). A sink's bytes count
  // against the body limit as held ones do.
  static void SetLimits(const HttpLimits& limits);
  static HttpLimits Limits();

 private:
  void* _multi = nullptr;  // CURLM
  Engine* _engine = nullptr;
  int _ticker = 0;
  // Whether a poll at the next frame's start is posted; `_alive` tells it the client is there.
  bool _early_poll = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::unordered_map<void*, std::shared_ptr<HttpTransfer::State>> _running;  // by CURL easy
};

}  // namespace engine
