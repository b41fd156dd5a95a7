// Downloads one URL into memory, resuming a broken transfer with a Range request.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/io/Threads.h"

namespace engine {
struct HttpResponse;
}

// Downloads one URL into memory with a plain GET, on the calling thread or on a thread of its
// own, with a time-out the caller's polling enforces. Bytes go into the buffer as they arrive.
// A download that broke off keeps what it held when the failure was reported (a transfer that
// timed out or was abandoned adds nothing after that); the next Start asks only for the rest
// (a Range request) and takes the answer only when it is a 206 whose Content-Range continues
// exactly where the buffer stops, or a 416 whose total ("bytes */N") is what the buffer already
// holds in full; else it starts again from byte 0. A body shorter than announced is a failure
// kept for resuming.
class SimpleConnection {
 public:
  enum class HandleErrorCode { None = 0, TimeOut = 1, NotFound = 2, Other = 3 };

  static constexpr int AccessOneSize = 65536;

  explicit SimpleConnection(std::string url);
  ~SimpleConnection();  // aborts a running transfer and waits for its thread
  SimpleConnection(const SimpleConnection&) = delete;
  SimpleConnection& operator=(const SimpleConnection&) = delete;

  // Connections always validate server certificates (the HTTP client never turns it off);
  // nothing is left to set up.
  static void Init() {}

  // time_out_ms -1: no limit, neither on the request nor in CheckEnd.
  void Start(bool async, int time_out_ms);
  // True once the transfer has ended; aborts it as timed out when the limit has passed.
  bool CheckEnd();

  // A copy of the buffer: the whole body after a success, the part received so far otherwise.
  engine::Bytes GetData() const;
  bool IsStart() const { return _isStart; }
  bool IsError() const { return _isError; }
  bool IsNotFound() const { return _errorCode == HandleErrorCode::NotFound; }
  bool IsTimeout() const { return _errorCode == HandleErrorCode::TimeOut; }
  bool IsUsed() const { return _isUsed; }
  HandleErrorCode ErrorCode() const { return _errorCode; }
  int64_t TotalSize() const { return _totalSize; }
  int64_t TotalReadSize() const { return _totalReadSize; }
  // Texts of the last failure (read once the transfer has ended).
  std::string ErrorStr() const;
  std::string StackTrace() const;
  std::string WebErrorInfoStr() const;

 private:
  // What a transfer's answer means for the buffer, decided once from its status and headers.
  enum class Answer {
    Nothing,   // not this body: its bytes are dropped
    Body,      // bytes up to the announced total
    OpenBody,  // bytes of a body without an announced length (whole only if the end is clean)
    Whole,     // the buffer already holds the whole body
  };

  void Connect(std::uint64_t ticket);
  // From here to Restart: called with _mutex held.
  Answer Check(const engine::HttpResponse& head, bool ranged);
  void Append(Answer answer, std::string_view bytes);
  // Ends the current transfer: success, or a failure with the response's texts.
  void Finish(Answer answer, const engine::HttpResponse& response);
  void Fail(Answer answer, const engine::HttpResponse& response);
  void Restart();

  std::string _url;
  mutable std::mutex _mutex;
  // Number of the current transfer (under _mutex): Start gives each transfer the next one; a
  // time-out or the destructor moves it on, so an abandoned transfer's bytes and end are dropped.
  std::uint64_t _ticket = 0;
  engine::Bytes _dataBuffer;  // under _mutex
  std::atomic<int> _timeoutMilliSec{-1};
  std::atomic<int64_t> _totalSize{0};
  std::atomic<int64_t> _totalReadSize{0};
  std::atomic<bool> _isStart{false};
  std::atomic<bool> _isUsed{false};
  std::atomic<bool> _isEnd{false};
  std::chrono::steady_clock::time_point _startTime;
  std::atomic<bool> _abort{false};
  std::atomic<bool> _isError{false};
  std::atomic<HandleErrorCode> _errorCode{HandleErrorCode::None};
  std::string _errorStr;  // the three texts under _mutex
  std::string _stackTrace;
  std::string _webErrorInfoStr;
  engine::WorkerThread _thread;
};
