// A plain GET download into memory: its thread, time-out, Content-Range checks and resuming.
#include "net/request/SimpleConnection.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "net/request/ContentRange.h"

namespace {

// The closed transfer object, named when CheckEnd aborts a transfer.
constexpr std::string_view kClosedObject = "HttpTransfer";
// Larger announced lengths are not reserved up front; the buffer then grows as bytes arrive.
constexpr int64_t kMaxReserve = 256 * 1024 * 1024;

}  // namespace

SimpleConnection::SimpleConnection(std::string url) : _url(std::move(url)) {}

SimpleConnection::~SimpleConnection() {
  {
    std::lock_guard lock(_mutex);
    ++_ticket;
  }
  _abort = true;
  _thread.Join();
}

void SimpleConnection::Start(bool async, int time_out_ms) {
  _timeoutMilliSec = time_out_ms;
  _startTime = std::chrono::steady_clock::now();
  if (_isUsed) return;
  // A transfer that CheckEnd abandoned may still be winding down on its thread.
  _thread.Join();
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(_mutex);
    ticket = ++_ticket;
  }
  _abort = false;
  _isError = false;
  _errorCode = HandleErrorCode::None;
  _isStart = true;
  _isEnd = false;
  if (!async) {
    Connect(ticket);
    return;
  }
  if (!_thread.Start([this, ticket] { Connect(ticket); }, "download")) {
    {
      std::lock_guard lock(_mutex);
      _errorStr = "cannot start the download thread";
      _stackTrace = "SimpleConnection::Start";
      _webErrorInfoStr.clear();
    }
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
  if (elapsed.count() <= limit) return false;
  std::lock_guard lock(_mutex);
  if (_isEnd) return true;  // the transfer ended on its own meanwhile
  // From here on the transfer's bytes and its end are dropped: the buffer stays as reported.
  ++_ticket;
  _abort = true;
  _errorStr = "timed out after " + std::to_string(limit) + " ms";
  _stackTrace = "SimpleConnection::CheckEnd";
  _webErrorInfoStr = kClosedObject;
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

void SimpleConnection::Connect(std::uint64_t ticket) {
  if (_isUsed) return;
  std::string url = _url + (_url.find('?') == std::string::npos ? "?sc=511" : "&sc=511");
  engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
  if (_timeoutMilliSec != -1) request.Timeout(static_cast<float>(_timeoutMilliSec) / 1000.0f);
  const bool ranged = _totalReadSize > 0;
  if (ranged) request.RangeFrom(_totalReadSize);

  // Decided by the first bytes, or at the end for an answer without a body.
  std::optional<Answer> answer;
  const auto sink = [&](const engine::HttpResponse& head, std::string_view bytes) {
    std::lock_guard lock(_mutex);
    if (ticket != _ticket) return;
    if (!answer) answer = Check(head, ranged);
    Append(*answer, bytes);
  };
  const engine::HttpResponse response = engine::HttpClient::Perform(request, &_abort, sink);
  std::lock_guard lock(_mutex);
  if (ticket != _ticket) return;  // timed out or abandoned: that report stands
  if (!answer) answer = Check(response, ranged);
  Finish(*answer, response);
}

SimpleConnection::Answer SimpleConnection::Check(const engine::HttpResponse& head, bool ranged) {
  if (ranged) {
    if (head.status == 206) {
      const auto header = head.Header("Content-Range");
      const auto range = header ? ParseContentRange(*header) : std::nullopt;
      if (!range || range->first != _totalReadSize || range->total != _totalSize) {
        // Not the rest of this body: what is held cannot be continued.
        engine::LogWarning("SimpleConnection: the resumed answer does not continue the body (" +
                           header.value_or("no Content-Range") + "); restarting from 0");
        Restart();
        return Answer::Nothing;
      }
      return Answer::Body;
    }
    if (head.status == 416) {
      // Asked for the bytes after the end: nothing is missing when the total is what is held.
      const auto header = head.Header("Content-Range");
      const auto total = header ? ParseUnsatisfiedRange(*header) : std::nullopt;
      if (total && *total == _totalReadSize && _totalReadSize == _totalSize) return Answer::Whole;
      Restart();
      return Answer::Nothing;
    }
    if (head.status != 200) return Answer::Nothing;
    Restart();  // the server sends the whole body again
  }
  if (head.status != 200) return Answer::Nothing;
  _dataBuffer.clear();
  _totalReadSize = 0;
  const auto length = head.Header("Content-Length");
  const std::optional<int64_t> total = length ? ParseByteCount(*length) : std::nullopt;
  _totalSize = total.value_or(0);
  if (!total) return Answer::OpenBody;
  if (*total <= kMaxReserve) _dataBuffer.reserve(static_cast<std::size_t>(*total));
  return Answer::Body;
}

void SimpleConnection::Append(Answer answer, std::string_view bytes) {
  if (answer != Answer::Body && answer != Answer::OpenBody) return;
  std::size_t take = bytes.size();
  if (answer == Answer::Body) {
    take = static_cast<std::size_t>(
        std::min<int64_t>(_totalSize - _totalReadSize, static_cast<int64_t>(take)));
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  _dataBuffer.insert(_dataBuffer.end(), data, data + take);
  _totalReadSize += static_cast<int64_t>(take);
}

void SimpleConnection::Finish(Answer answer, const engine::HttpResponse& response) {
  bool whole = answer == Answer::Whole;
  if (answer == Answer::Body) whole = response.ok() && _totalReadSize == _totalSize;
  if (answer == Answer::OpenBody) {
    // Without an announced length only a transfer that ended well gives the size.
    whole = response.ok();
    if (whole) {
      _totalSize = _totalReadSize.load();
    } else {
      Restart();
    }
  }
  if (whole) {
    _errorCode = HandleErrorCode::None;
    _isError = false;
    _isUsed = true;
  } else {
    Fail(answer, response);
  }
  _isStart = false;
  _isEnd = true;
}

void SimpleConnection::Restart() {
  _dataBuffer.clear();
  _totalReadSize = 0;
  _totalSize = 0;
}

void SimpleConnection::Fail(Answer answer, const engine::HttpResponse& response) {
  _isError = true;
  if (!response.ok()) {
    _errorStr = response.error;
  } else if (answer == Answer::Nothing) {
    _errorStr =
        "the answer does not give the body (status " + std::to_string(response.status) + ")";
  } else {
    _errorStr = "the body ended before its announced length";
  }
  _stackTrace = "SimpleConnection::Connect";
  // An aborted transfer never gets here: CheckEnd and the destructor have moved the ticket on.
  if (response.status >= 400) {
    _webErrorInfoStr = "status:ProtocolError HttpWebResponse :" + response.error;
    if (response.status == 408) _errorCode = HandleErrorCode::TimeOut;
    if (response.status == 404) _errorCode = HandleErrorCode::NotFound;
  } else if (response.timed_out) {
    _webErrorInfoStr = "status:Timeout";
    _errorCode = HandleErrorCode::TimeOut;
  } else {
    _webErrorInfoStr = response.status == 0 ? "status:ConnectFailure" : "status:ReceiveFailure";
  }
}
