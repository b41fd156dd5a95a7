#pragma once

// Whole-file reads and writes on a worker thread, so that the main thread never waits for the
// disk: a caller fills a request, hands it over and polls it until it ends. Requests run one
// at a time in the order they were handed over.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "foundation/singleton/Singleton.h"

namespace GameLib {

class DiskAccess : public Singleton<DiskAccess> {
 public:
  // One request. It belongs to the worker from the hand-over until IsEnd; Data and IsError are
  // complete once IsEnd reads true.
  class DiskAccessObj : public std::enable_shared_from_this<DiskAccessObj> {
   public:
    void Read(std::string filePath);
    void Write(std::string filePath, engine::Bytes data);
    // `size` bytes of `data` from `dataOffset`; a range outside the data fails the request.
    void Write(std::string filePath, engine::Bytes data, int64_t dataOffset, int64_t size);

    const engine::Bytes& Data() const { return _data; }
    bool IsEnd() const { return _isEnd.load(std::memory_order_acquire); }
    bool IsError() const { return _isError; }

   private:
    friend class DiskAccess;
    bool _isRead = false;
    std::string _filePath;
    engine::Bytes _data;
    int64_t _dataOffset = 0;
    int64_t _size = 0;
    std::atomic<bool> _isEnd = false;
    bool _isError = false;
  };

  DiskAccess();
  ~DiskAccess() override;

  void AddAccessObj(std::shared_ptr<DiskAccessObj> obj);
  // Stops the worker: waiting requests are no longer served and never end.
  void Release();
  // Stops the instance's worker and forgets the instance.
  static void ReleaseForEditor();
  // The last error a request met; empty when none did.
  std::string LastError() const;

 private:
  void Run();
  bool ReadFile(DiskAccessObj& obj);
  bool WriteFile(DiskAccessObj& obj);

  mutable std::mutex _lock;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<DiskAccessObj>> _accessObjectList;
  bool _stop = false;
  std::string _e;
  std::thread _thread;
};

}  // namespace GameLib
