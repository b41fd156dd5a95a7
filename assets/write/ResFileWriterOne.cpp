/*
 * Writes one byte buffer to a file from a worker thread while a main-thread routine waits for it.
 * Write stores the bytes and starts WriteRoutine, which takes a write slot, runs the virtual
 * WriteCoroutine on the thread, waits for IsEnd, joins and then calls back. A subclass changes the
 * work by overriding WriteCoroutine, and what counts as present by overriding Exist.
 */
#include "assets/write/ResFileWriterOne.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "net/device/CrashReport.h"

namespace GameLib {

namespace {

// Gives the write slot back however the routine ends (also when its host is destroyed).
struct WriteSlot {
  int32_t& count;
  explicit WriteSlot(int32_t& c) : count(c) { ++count; }
  ~WriteSlot() { --count; }
  WriteSlot(const WriteSlot&) = delete;
  WriteSlot& operator=(const WriteSlot&) = delete;
};

}  // namespace

ResFileWriterOne::~ResFileWriterOne() {
  if (_thread.joinable()) _thread.join();
}

void ResFileWriterOne::Write(engine::Component* host, engine::Bytes data,
                             std::function<void(bool)> callback) {
  _inputData = std::move(data);
  _isEnd.store(false, std::memory_order_relaxed);
  host->StartRoutine(WriteRoutine(shared_from_this(), std::move(callback)));
}

bool ResFileWriterOne::Exist() const {
  return engine::Files::Exists(_rootDicrectory + _fileName);
}

engine::Routine ResFileWriterOne::WriteRoutine(std::shared_ptr<ResFileWriterOne> self,
                                               std::function<void(bool)> callback) {
  // `self` keeps the writer alive while its thread runs.
  (void)self;
  co_await engine::WaitWhile{[] { return _write_count > LIMIT_WRITE_COUNT; }};
  // Nothing suspends between the wait and this count, so no other routine can pass the limit in
  // between. The slot stays taken until the callback has returned.
  const WriteSlot slot(_write_count);
  _thread = std::thread([this] {
    _isWritten = WriteCoroutine();
    // Set after _isWritten with release order, so a routine that sees IsEnd true also sees the
    // result.
    _isEnd.store(true, std::memory_order_release);
  });
  co_await engine::WaitUntil{[this] { return IsEnd(); }};
  _thread.join();
  engine::LogInfo("file write:" + _fileName);
  if (callback) callback(_isWritten);
}

bool ResFileWriterOne::WriteCoroutine() {
  const std::string path = _rootDicrectory + _fileName;
  const size_t slash = path.find_last_of('/');
  std::string error;
  for (int32_t attempt = 1; attempt <= MAX_WRITE_ATTEMPTS; ++attempt) {
    // At most nine pauses, 4.5 s in all at the default 500 ms, slept on the worker.
    if (attempt > 1) std::this_thread::sleep_for(_retryPause);
    if (slash != std::string::npos &&
        !engine::Files::MakeDirs(path.substr(0, slash), engine::FileMode::Normal, &error))
      continue;
    if (engine::Files::WriteFileAtomic(path, _inputData, engine::FileMode::Normal, &error) &&
        Exist())
      return true;
  }
  CrashReport::AddTyousaMsg("ResFileWriter Thread Error:" + _fileName);
  // The error can be empty here when the write itself succeeded but Exist did not find the file.
  CrashReport::ReportLocalLogicalError("many times retry", error.empty() ? "no stack" : error);
  engine::LogError("ResFileWriter: " + _fileName + " not written after " +
                   std::to_string(MAX_WRITE_ATTEMPTS) + " attempts: " + error);
  return false;
}

}  // namespace GameLib
