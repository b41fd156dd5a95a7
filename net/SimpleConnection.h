#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/Files.h"
#include "engine/Threads.h"

namespace engine {
struct HttpResponse;
}

// Downloads one URL into memory with a plain GET, on the calling thread or on a thread of its
// own, with a time-out the caller's polling enforces. A download that broke off keeps what
// arrived; the next Start asks only for the rest (a Range request) and takes the answer only
// when it is a 206 whose Content-Range continues exactly where the buffer stops, else it
// starts again from byte 0. A body shorter than announced is a failure kept for resuming.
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
  void Connect();
  // Takes a response into the buffer; false when the transfer must count as failed.
  bool TakeBody(const engine::HttpResponse& response, bool ranged);
  void Fail(const engine::HttpResponse& response);
  void Restart();

  std::string _url;
  mutable std::mutex _mutex;  // the buffer and the error texts
  engine::Bytes _dataBuffer;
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
  std::string _errorStr;
  std::string _stackTrace;
  std::string _webErrorInfoStr;
  engine::WorkerThread _thread;
};
