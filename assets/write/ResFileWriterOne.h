#pragma once

// One downloaded resource written to local storage on a thread of its own, its end reported
// on the main thread. At most two such writes run at once in the process; a write that keeps
// failing gives up after a bounded number of attempts and reports the failure.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/EngineFwd.h"
#include "engine/io/Files.h"
#include "engine/time/Routine.h"

namespace GameLib {

class ResFileWriterOne : public std::enable_shared_from_this<ResFileWriterOne> {
 public:
  // A new write waits while more than this many run, so two run at once.
  static constexpr int32_t LIMIT_WRITE_COUNT = 1;
  static constexpr int32_t MAX_WRITE_ATTEMPTS = 10;

  virtual ~ResFileWriterOne();

  // Starts the write routine on `host` and returns at once; `callback` runs on the main
  // thread with whether the file was written. Once per object.
  void Write(engine::Component* host, engine::Bytes data, std::function<void(bool)> callback);
  virtual bool Exist() const;
  bool IsEnd() const { return _isEnd.load(std::memory_order_acquire); }
  static int32_t GetWriteCount() { return _write_count; }

  std::string _rootDicrectory;  // ends with a separator
  std::string _fileName;        // relative to the root
  std::chrono::milliseconds _retryPause{500};

 protected:
  // The thread's work: true once the file is on disk.
  virtual bool WriteCoroutine();
  const engine::Bytes& InputData() const { return _inputData; }

 private:
  engine::Routine WriteRoutine(std::shared_ptr<ResFileWriterOne> self,
                               std::function<void(bool)> callback);

  // Writes running now; changed on the main thread only.
  static inline int32_t _write_count = 0;
  engine::Bytes _inputData;
  std::thread _thread;
  std::atomic<bool> _isEnd = false;
  bool _isWritten = false;
};

}  // namespace GameLib
