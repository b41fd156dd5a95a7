/*
 * Fetches a URL into a buffer and can pick up a broken transfer where it stopped. Start runs
 * Connect directly or on the worker thread; Connect hands the response to TakeBody, and to Fail
 * when it is not a complete success. The caller polls CheckEnd, which also enforces the time
 * limit. Flags and sizes are atomics, while the buffer and error texts are guarded by `_mutex`.
 */
#include "net/SimpleConnection.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/Http.h"
#include "engine/Log.h"

namespace {

constexpr std::string_view kCancelled = "cancelled";  // engine::HttpClient's abort error
// The closed transfer object, named when a read fails because CheckEnd aborted it.
constexpr std::string_view kClosedObject = "HttpTransfer";
// Larger announced lengths are not reserved up front; the buffer then grows as bytes arrive.
constexpr int64_t kMaxReserve = 256 * 1024 * 1024;

// The whole text must be a number of zero or more: "12a", "-5" and the empty text all give none.
std::optional<int64_t> ParseInt(std::string_view text) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The last position is only checked while parsing; resuming needs just the start and the total.
struct ContentRange {
  int64_t first = 0;
  int64_t total = 0;
};

// "bytes FIRST-LAST/TOTAL"; none for any other form (an unknown total "*" included).
std::optional<ContentRange> ParseContentRange(std::string_view text) {
  constexpr std::string_view kUnit = "bytes ";
  if (!text.starts_with(kUnit)) return std::nullopt;
  text.remove_prefix(kUnit.size());
  const std::size_t dash = text.find('-');
  const std::size_t slash = text.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) {
    return std::nullopt;
  }
  auto first = ParseInt(text.substr(0, dash));
  auto last = ParseInt(text.substr(dash + 1, slash - dash - 1));
  auto total = ParseInt(text.substr(slash + 1));
  // Positions count from 0, so "bytes 500-999/1000" passes while "bytes 500-1000/1000" does not.
  if (!first || !last || !total || *last < *first || *last >= *total) return std::nullopt;
  return ContentRange{*first, *total};
}

}  // namespace

SimpleConnection::SimpleConnection(std::string url) : _url(std::move(url)) {}

SimpleConnection::~SimpleConnection() {
  // The abort flag must be set before the join, or the destructor would wait for the transfer to
  // run its course.
  _abort = true;
  _thread.Join();
}

void SimpleConnection::Start(bool async, int time_out_ms) {
  _timeoutMilliSec = time_out_ms;
  _startTime = std::chrono::steady_clock::now();
  // A completed download is never fetched again; `_isEnd` is still true, so CheckEnd reports the
  // end at once.
  if (_isUsed) return;
  // A transfer that CheckEnd abandoned may still be winding down on its thread.
  _thread.Join();
  // Cleared only after the join: earlier, the abandoned transfer could miss its abort, and its
  // closing writes could overwrite the state set here.
  _abort = false;
  _isError = false;
  _errorCode = HandleErrorCode::None;
  _isStart = true;
  _isEnd = false;
  if (!async) {
    Connect();
    return;
  }
  if (!_thread.Start([this] { Connect(); }, "download")) {
    {
      std::lock_guard lock(_mutex);
      _errorStr = "cannot start the download thread";
      _stackTrace = "SimpleConnection::Start";
      _webErrorInfoStr.clear();
    }
    // Connect will not run, so the end state it would have left is set here; otherwise a caller
    // polling without a limit would wait forever.
    _errorCode = HandleErrorCode::Other;
    _isError = true;
    _isStart = false;
    _isEnd = true;
  }
}

bool SimpleConnection::CheckEnd() {
  if (_isEnd) return true;
  const int limit = _timeoutMilliSec;
  if (limit == -1) return false;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - _startTime);
  // Exactly at the limit is still in time: with 5000 ms, the abort comes from 5001 on.
  if (elapsed.count() <= limit) return false;
  _abort = true;
  _errorCode = HandleErrorCode::TimeOut;
  _isError = true;
  _isStart = false;
  _isEnd = true;
  return true;
}

engine::Bytes SimpleConnection::GetData() const {
  std::lock_guard lock(_mutex);
  return _dataBuffer;
}

std::string SimpleConnection::ErrorStr() const {
  std::lock_guard lock(_mutex);
  return _errorStr;
}

std::string SimpleConnection::StackTrace() const {
  std::lock_guard lock(_mutex);
  return _stackTrace;
}

std::string SimpleConnection::WebErrorInfoStr() const {
  std::lock_guard lock(_mutex);
  return _webErrorInfoStr;
}

void SimpleConnection::Connect() {
  if (_isUsed) return;
  // The added parameter joins an existing query with "&" and otherwise starts one with "?".
  std::string url = _url + (_url.find('?') == std::string::npos ? "?sc=511" : "&sc=511");
  engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
  if (_timeoutMilliSec != -1) request.Timeout(static_cast<float>(_timeoutMilliSec) / 1000.0f);
  // Bytes held from an earlier attempt make this a resume: with 400 held, the request starts at
  // byte 400.
  const bool ranged = _totalReadSize > 0;
  if (ranged) request.RangeFrom(_totalReadSize);

  const engine::HttpResponse response = engine::HttpClient::Perform(request, &_abort);
  // Called even for a failed response, so that the part that did arrive is kept for the next
  // Start.
  const bool complete = TakeBody(response, ranged);
  if (response.ok() && complete) {
    _errorCode = HandleErrorCode::None;
    _isError = false;
    _isUsed = true;
  } else {
    Fail(response);
  }
  _isStart = false;
  // Set last, so a poller that sees the end set here also finds the result flags settled.
  _isEnd = true;
}

bool SimpleConnection::TakeBody(const engine::HttpResponse& response, bool ranged) {
  std::lock_guard lock(_mutex);
  if (ranged) {
    if (response.status == 206) {
      const auto header = response.Header("Content-Range");
      const auto range = header ? ParseContentRange(*header) : std::nullopt;
      // A different total means the resource has changed, and joining the two parts would give a
      // corrupt body.
      if (!range || range->first != _totalReadSize || range->total != _totalSize) {
        // Not the rest of this body: what is held cannot be continued.
        engine::LogWarning("SimpleConnection: the resumed answer does not continue the body (" +
                           header.value_or("no Content-Range") + "); restarting from 0");
        Restart();
        return false;
      }
    } else if (response.status == 200) {
      // The zeroed read size leads into the block below, which treats this answer as a first one.
      Restart();  // the server sent the whole body again
    } else {
      // 416 means the requested range cannot be served, so the held part is dropped; other
      // statuses leave it for another try.
      if (response.status == 416) Restart();
      return false;
    }
  }
  if (!ranged || _totalReadSize == 0) {
    if (response.status != 200) return false;
    const auto length = response.Header("Content-Length");
    std::optional<int64_t> total = length ? ParseInt(*length) : std::nullopt;
    // Without an announced length only a transfer that ended well gives the size.
    if (!total && response.ok()) total = static_cast<int64_t>(response.body.size());
    if (!total) return false;
    _totalSize = *total;
    _dataBuffer.clear();
    if (*total <= kMaxReserve) _dataBuffer.reserve(static_cast<std::size_t>(*total));
  }
  // Bytes beyond the announced size are ignored: with 400 of 1000 held, a body of 700 adds only
  // 600.
  const int64_t room = _totalSize - _totalReadSize;
  const auto take =
      static_cast<std::size_t>(std::min<int64_t>(room, static_cast<int64_t>(response.body.size())));
  _dataBuffer.insert(_dataBuffer.end(), response.body.begin(), response.body.begin() + take);
  _totalReadSize += static_cast<int64_t>(take);
  // An announced length of 0 is complete at once, as 0 equals 0.
  return _totalReadSize == _totalSize;
}

// The caller holds `_mutex`, which is not recursive, so this must not lock it.
void SimpleConnection::Restart() {
  _dataBuffer.clear();
  _totalReadSize = 0;
  _totalSize = 0;
}

void SimpleConnection::Fail(const engine::HttpResponse& response) {
  std::lock_guard lock(_mutex);
  _isError = true;
  // A response that is ok gets here only because TakeBody found it incomplete, so the text is
  // supplied here.
  _errorStr = response.ok() ? "the body ended before its announced length" : response.error;
  _stackTrace = "SimpleConnection::Connect";
  if (response.error == kCancelled) {
    // Aborted underneath: by CheckEnd's time-out (keep that reason) or by the destructor.
    if (_errorCode != HandleErrorCode::TimeOut) _errorCode = HandleErrorCode::Other;
    _webErrorInfoStr = kClosedObject;
  } else if (response.status >= 400) {
    _webErrorInfoStr = "status:ProtocolError HttpWebResponse :" + response.error;
    if (response.status == 408) _errorCode = HandleErrorCode::TimeOut;
    if (response.status == 404) _errorCode = HandleErrorCode::NotFound;
  } else if (response.timed_out) {
    _webErrorInfoStr = "status:Timeout";
    _errorCode = HandleErrorCode::TimeOut;
  } else {
    // Status 0 is reported as a failure to connect, any other as one while receiving.
    _webErrorInfoStr = response.status == 0 ? "status:ConnectFailure" : "status:ReceiveFailure";
  }
}
