// HTTP transfers on the transfer library: body and header callbacks, the redirect check before
// each hop, the refusal of other schemes, forms, requests and the polling client.
#include "engine/io/Http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <limits>
#include <mutex>

#include "engine/Engine.h"
#include "engine/io/HttpUrl.h"
#include "engine/io/Log.h"
#include "engine/text/Strings.h"

namespace engine {

struct HttpTransfer::State {
  HttpResponse response;
  bool done = false;
  bool cancelled = false;
  curl_off_t dl_now = 0;
  curl_off_t dl_total = 0;
  const std::atomic<bool>* abort = nullptr;
  const HttpClient::BodySink* sink = nullptr;
  curl_slist* header_list = nullptr;
  char error_buffer[CURL_ERROR_SIZE] = {};
  HttpRequest request = HttpRequest::Get({});
  CURL* easy = nullptr;  // while the transfer runs
  std::int64_t max_body = 0;
  std::int64_t received = 0;  // body bytes held or given to the sink
  bool too_large = false;
  bool redirect_refused = false;
  // Redirects are followed here, hop by hop, each one decided before it connects anywhere.
  std::string hop_url;  // the address of the hop under way
  int redirects = 0;
  bool as_get = false;  // a redirect turned the request into a GET
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

  ~State() { curl_slist_free_all(header_list); }
};

namespace {

using State = HttpTransfer::State;

constexpr const char* kCancelled = "cancelled";
constexpr int kMaxRedirects = 10;

bool IsRedirectStatus(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A response the transfer goes on from: its body is no one's.
bool IsRedirect(const HttpResponse& response) {
  return IsRedirectStatus(response.status) && response.Header("Location").has_value();
}

struct LimitsStore {
  std::mutex mutex;
  HttpLimits limits = HttpLimits::FromEnvironment();
};

LimitsStore& Store() {
  static LimitsStore store;
  return store;
}

// Seconds as curl's milliseconds, kept far inside a long.
long Milliseconds(float seconds) {
  constexpr double kMost = static_cast<double>(std::numeric_limits<long>::max() / 2);
  return static_cast<long>(std::clamp(static_cast<double>(seconds) * 1000.0 + 0.5, 0.0, kMost));
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK) LogError(std::string("Http: curl start failed: ") + curl_easy_strerror(rc));
  });
}

bool IEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<State*>(user);
  const size_t n = size * count;
  if (IsRedirect(state->response)) return n;
  if (static_cast<std::int64_t>(n) > state->max_body - state->received) {
    state->too_large = true;
    return 0;  // anything but n stops the transfer
  }
  state->received += static_cast<std::int64_t>(n);
  if (state->sink) {
    (*state->sink)(state->response, std::string_view(data, n));
  } else {
    state->response.body.insert(state->response.body.end(), data, data + n);
  }
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  ReadHeaderLine(static_cast<State*>(user)->response, std::string_view(data, size * count));
  return size * count;
}

int OnProgress(void* user, curl_off_t dl_total, curl_off_t dl_now, curl_off_t, curl_off_t) {
  auto* state = static_cast<State*>(user);
  state->dl_total = dl_total;
  state->dl_now = dl_now;
  return (state->abort && state->abort->load()) ? 1 : 0;
}

CURL* MakeEasy(State& state) {
  const HttpRequest& request = state.request;
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  state.easy = easy;
  const HttpLimits limits = HttpClient::Limits();
  state.max_body = request.maxBodyBytes() > 0 ? request.maxBodyBytes() : limits.max_body_bytes;
  if (state.hop_url.empty()) state.hop_url = request.url();
  curl_easy_setopt(easy, CURLOPT_URL, state.hop_url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed by the library, which would look the next host up and connect
  // to it before any check could stop it; NextHop decides each one first.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // An announced length past the limit is refused before the body comes; OnBody stops one
  // that grows past it.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.max_body));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connect_timeout_seconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT,
                   static_cast<long>(limits.low_speed_bytes_per_second));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                   static_cast<long>(std::max(limits.low_speed_seconds, 1)));
  // Certificates and host names are always checked; there is deliberately no way to turn it off.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.error_buffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

  for (const auto& [name, value] : request.headers()) {
    // "Name;" is curl's way to send a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    state.header_list = curl_slist_append(state.header_list, line.c_str());
  }
  if (request.isPost() && !state.as_get) {
    // Without this curl waits for a "100 Continue" before sending larger bodies.
    state.header_list = curl_slist_append(state.header_list, "Expect:");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body().size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body().data());
  }
  if (state.header_list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.header_list);
  if (request.timeoutSeconds() > 0.0f) {
    // The whole transfer's time, its redirects' hops together.
    const float spent =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - state.started).count();
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     std::max(1L, Milliseconds(request.timeoutSeconds() - spent)));
  }
  if (request.rangeStart() >= 0) {
    std::string range = std::to_string(request.rangeStart()) + "-";
    curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());  // curl copies the text
  }
  return easy;
}

// "HTTP/1.1 404 Not Found" -> "404 Not Found".
std::string StatusText(const HttpResponse& response) {
  auto line = response.Header("STATUS");
  if (line) {
    auto space = line->find(' ');
    if (space != std::string::npos) return std::string(Trim(line->substr(space + 1)));
  }
  return std::to_string(response.status);
}

void Finish(CURL* easy, State& state, CURLcode code) {
  HttpResponse& response = state.response;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  const char* url = nullptr;
  curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
  response.final_url = state.redirect_refused ? state.hop_url : url ? url : state.request.url();
  state.easy = nullptr;
  if (state.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "body larger than " + std::to_string(state.max_body) + " bytes";
    response.too_large = true;
    // What arrived up to the cap is no use to anyone and may be the whole cap's worth.
    Bytes().swap(response.body);
  } else if (state.redirect_refused) {
    response.error = "redirect refused: " + response.final_url;
  } else if (code == CURLE_OK && IsRedirect(response)) {
    response.error = "more than " + std::to_string(kMaxRedirects) + " redirects";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.error = kCancelled;
  } else if (code != CURLE_OK) {
    response.error = state.error_buffer[0] ? state.error_buffer : curl_easy_strerror(code);
    response.timed_out = code == CURLE_OPERATION_TIMEDOUT;
  } else if (response.status >= 400) {
    response.error = StatusText(response);
  }
  state.done = true;
}

// After a hop that answered with a redirect: true when the transfer goes on to where it points
// (the state made ready for a new hop), false when this hop ends it (Finish tells how). The
// target is checked by the client's rules and the request's before anything connects to it.
bool NextHop(CURL* easy, State& state, CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  state.response.status = status;
  if (code != CURLE_OK || !IsRedirect(state.response) || state.redirects >= kMaxRedirects)
    return false;
  const char* target = nullptr;
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
  const auto& check = state.request.redirectCheck();
  if (!target || !IsRedirectAllowed(state.request.url(), target) || (check && !check(target))) {
    state.redirect_refused = true;
    if (target) state.hop_url = target;
    return false;
  }
  state.hop_url = target;
  ++state.redirects;
  // A POST goes on as a GET after a 301, 302 or 303; a 307 or 308 repeats it.
  if (status == 301 || status == 302 || status == 303) state.as_get = true;
  state.response.body.clear();
  state.received = 0;
  state.error_buffer[0] = '\0';
  curl_slist_free_all(state.header_list);
  state.header_list = nullptr;
  return true;
}

// Only http and https are fetched: an address of any other scheme (a local file, say) would
// let whoever names it reach what the network must not.
bool IsHttpUrl(const std::string& url) {
  const auto parsed = ParseUrlAuthority(url);
  return parsed && (parsed->scheme == "http" || parsed->scheme == "https");
}

void RefuseScheme(State& state) {
  state.response.final_url = state.request.url();
  state.response.error = "refused the address: only http and https are fetched";
  state.done = true;
  LogError("HttpClient: " + state.response.error + ": " + state.request.url());
}

}  // namespace

void ReadHeaderLine(HttpResponse& response, std::string_view line) {
  line = Trim(line);
  HttpFields& headers = response.headers;
  // Every response of a redirect chain starts with its status line: keep the last one only.
  if (line.starts_with("HTTP/")) {
    headers.clear();
    headers.emplace_back("STATUS", std::string(line));
    // Known before the body arrives (a body sink decides by it); Finish confirms it.
    if (const std::size_t space = line.find(' '); space != std::string_view::npos) {
      std::from_chars(line.data() + space + 1, line.data() + line.size(), response.status);
    }
  } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    // A header named like the status line's pseudo-header would stand in for it.
    const std::string_view name = line.substr(0, colon);
    if (IEquals(name, "STATUS")) return;
    headers.emplace_back(std::string(name), std::string(Trim(line.substr(colon + 1))));
  }
}

std::string UrlDecode(std::string_view text, bool plus_is_space) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+' && plus_is_space) {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
               HexDigitValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// --- HttpForm ---

void HttpForm::AddField(std::string name, std::string value) {
  _fields.emplace_back(std::move(name), std::move(value));
}

HttpFields HttpForm::headers() const {
  return {{"Content-Type", kContentType}};
}

std::string HttpForm::EncodeComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum || c == '*' || c == '-' || c == '.' || c == '_') {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string HttpForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : _fields) {
    if (!out.empty()) out += '&';
    out += EncodeComponent(name);
    out += '=';
    out += EncodeComponent(value);
  }
  return out;
}

// --- HttpRequest ---

HttpRequest HttpRequest::Get(std::string url) {
  return HttpRequest(std::move(url));
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
  HttpRequest request = Post(std::move(url), form.Encode(), HttpForm::kContentType);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string content_type) {
  HttpRequest request(std::move(url));
  request._post = true;
  request._body = std::move(body);
  request._headers.emplace_back("Content-Type", std::move(content_type));
  return request;
}

HttpRequest& HttpRequest::Header(std::string name, std::string value) {
  // A later value for the same name replaces the earlier one, as a header dictionary would.
  for (auto& [n, v] : _headers) {
    if (IEquals(n, name)) {
      v = std::move(value);
      return *this;
    }
  }
  _headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpRequest& HttpRequest::Headers(const HttpFields& headers) {
  for (const auto& [name, value] : headers) Header(name, value);
  return *this;
}

HttpRequest& HttpRequest::Timeout(float seconds) {
  _timeout_seconds = seconds;
  return *this;
}

HttpRequest& HttpRequest::RangeFrom(std::int64_t offset) {
  _range_start = offset;
  return *this;
}

HttpRequest& HttpRequest::MaxBody(std::int64_t bytes) {
  _max_body_bytes = bytes;
  return *this;
}

HttpRequest& HttpRequest::RedirectsOnlyTo(std::function<bool(std::string_view url)> allowed) {
  _redirect_check = std::move(allowed);
  return *this;
}

// --- HttpResponse ---

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [n, v] : headers) {
    if (IEquals(n, name)) return v;
  }
  return std::nullopt;
}

// --- HttpTransfer ---

bool HttpTransfer::isDone() const {
  return _state && _state->done;
}

float HttpTransfer::progress() const {
  if (!_state) return 0.0f;
  if (_state->done) return 1.0f;
  if (_state->dl_total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(static_cast<double>(_state->dl_now) /
                                       static_cast<double>(_state->dl_total)),
                    0.0f, 1.0f);
}

const HttpResponse& HttpTransfer::response() const {
  static const HttpResponse kNone;
  return _state ? _state->response : kNone;
}

void HttpTransfer::Cancel() {
  if (!_state || _state->done) return;
  _state->cancelled = true;
  _state->done = true;
  _state->response.error = kCancelled;
}

// --- HttpClient ---

namespace {

std::atomic<int>& InFlight() {
  static std::atomic<int> count{0};
  return count;
}

// Counts one blocking transfer while it runs.
struct InFlightTransfer {
  InFlightTransfer() { ++InFlight(); }
  ~InFlightTransfer() { --InFlight(); }
  InFlightTransfer(const InFlightTransfer&) = delete;
  InFlightTransfer& operator=(const InFlightTransfer&) = delete;
};

}  // namespace

int HttpClient::TransfersInFlight() {
  return InFlight().load();
}

HttpClient::HttpClient() {
  GlobalInit();
  _multi = curl_multi_init();
  if (!_multi) LogError("HttpClient: cannot start the transfer engine");
  _engine = Engine::Current();
  if (!_engine) return;
  _ticker = _engine->AddTicker(TickOrder::kHttp, [this] {
    Poll();
    if (_running.empty() || _early_poll) return;
    _early_poll = true;
    Engine::Post([this, alive = std::weak_ptr<bool>(_alive)] {
      if (!alive.lock()) return;
      _early_poll = false;
      Poll();
    });
  });
}

HttpClient::~HttpClient() {
  // An Engine that has gone first took its tickers with it.
  if (_engine && Engine::Current() == _engine) _engine->RemoveTicker(_ticker);
  auto* multi = static_cast<CURLM*>(_multi);
  InFlight() -= static_cast<int>(_running.size());
  for (auto& [easy, state] : _running) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    if (!state->done) {
      state->done = true;
      state->response.error = kCancelled;
    }
  }
  if (multi) curl_multi_cleanup(multi);
}

HttpTransfer HttpClient::Send(const HttpRequest& request) {
  auto state = std::make_shared<State>();
  state->request = request;
  if (!IsHttpUrl(request.url())) {
    RefuseScheme(*state);
    return HttpTransfer(state);
  }
  CURL* easy = _multi ? MakeEasy(*state) : nullptr;
  if (!easy || curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
    if (easy) curl_easy_cleanup(easy);
    LogError("HttpClient::Send: cannot start a transfer for " + request.url());
    state->response.error = "cannot start the transfer";
    state->done = true;
    return HttpTransfer(state);
  }
  _running.emplace(easy, state);
  ++InFlight();
  return HttpTransfer(state);
}

void HttpClient::Poll() {
  if (_running.empty()) return;

  auto* multi = static_cast<CURLM*>(_multi);
  for (auto it = _running.begin(); it != _running.end();) {
    if (it->second->cancelled) {
      curl_multi_remove_handle(multi, it->first);
      curl_easy_cleanup(it->first);
      it = _running.erase(it);
      --InFlight();
    } else {
      ++it;
    }
  }
  int still_running = 0;
  CURLMcode rc = curl_multi_perform(multi, &still_running);
  if (rc != CURLM_OK) LogError(std::string("HttpClient::Poll: ") + curl_multi_strerror(rc));
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    CURLcode code = msg->data.result;
    auto it = _running.find(easy);
    std::shared_ptr<State> state;
    if (it != _running.end()) {
      state = std::move(it->second);
      _running.erase(it);
      if (!NextHop(easy, *state, code)) {
        Finish(easy, *state, code);
        state.reset();
        --InFlight();
      }
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    if (!state) continue;
    // The next hop of a redirect, on a handle of its own.
    CURL* next = MakeEasy(*state);
    if (!next || curl_multi_add_handle(multi, next) != CURLM_OK) {
      if (next) curl_easy_cleanup(next);
      state->easy = nullptr;
      state->response.error = "cannot start the transfer";
      state->done = true;
      --InFlight();
      continue;
    }
    _running.emplace(next, std::move(state));
  }
}

void HttpClient::SetLimits(const HttpLimits& limits) {
  LimitsStore& store = Store();
  std::lock_guard lock(store.mutex);
  store.limits = limits;
}

HttpLimits HttpClient::Limits() {
  LimitsStore& store = Store();
  std::lock_guard lock(store.mutex);
  return store.limits;
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* abort,
                                 const BodySink& sink) {
  GlobalInit();
  State state;
  state.request = request;
  state.abort = abort;
  if (sink) state.sink = &sink;
  if (!IsHttpUrl(request.url())) {
    RefuseScheme(state);
    return std::move(state.response);
  }
  InFlightTransfer counted;
  for (;;) {
    CURL* easy = MakeEasy(state);
    if (!easy) {
      state.response.error = "cannot start the transfer";
      return std::move(state.response);
    }
    const CURLcode code = curl_easy_perform(easy);
    const bool again = NextHop(easy, state, code);
    if (!again) Finish(easy, state, code);
    curl_easy_cleanup(easy);
    if (!again) return std::move(state.response);
  }
}

}  // namespace engine
