/*
 * Serves file requests on a single worker thread. Read and Write fill a request and queue it
 * through AddAccessObj; Run takes the oldest, performs it without holding the lock and then
 * publishes its end through _isEnd. _lock guards the queue, the stop flag and the error text,
 * while a request's own fields are handed over by the queue and by that flag.
 */
#include "assets/disk/DiskAccess.h"

#include <chrono>
#include <span>
#include <utility>

namespace GameLib {

// The request must be owned by a shared_ptr, or shared_from_this throws. The queue's reference
// keeps it alive if the caller drops its own. All fields are set before queuing, as the worker may
// start on it at once.
void DiskAccess::DiskAccessObj::Read(std::string filePath) {
  _isRead = true;
  _filePath = std::move(filePath);
  _data.clear();
  DiskAccess::GetInstance()->AddAccessObj(shared_from_this());
}

void DiskAccess::DiskAccessObj::Write(std::string filePath, engine::Bytes data) {
  const auto size = static_cast<int64_t>(data.size());
  Write(std::move(filePath), std::move(data), 0, size);
}

void DiskAccess::DiskAccessObj::Write(std::string filePath, engine::Bytes data, int64_t dataOffset,
                                      int64_t size) {
  _isRead = false;
  _filePath = std::move(filePath);
  _data = std::move(data);
  _dataOffset = dataOffset;
  _size = size;
  DiskAccess::GetInstance()->AddAccessObj(shared_from_this());
}

// _thread is the last member declared, so the lock, the queue and the flag exist before Run uses
// them.
DiskAccess::DiskAccess() : _thread([this] { Run(); }) {}

DiskAccess::~DiskAccess() {
  Release();
}

void DiskAccess::AddAccessObj(std::shared_ptr<DiskAccessObj> obj) {
  {
    const std::lock_guard lock(_lock);
    _accessObjectList.push_back(std::move(obj));
  }
  _wake.notify_one();
}

void DiskAccess::Release() {
  {
    const std::lock_guard lock(_lock);
    // Set under the lock so that the worker cannot miss it between testing its condition and going
    // to sleep.
    _stop = true;
  }
  _wake.notify_one();
  // Waits for a request already in progress. The joinable test lets the destructor call Release
  // again after an explicit one.
  if (_thread.joinable()) _thread.join();
}

void DiskAccess::ReleaseForEditor() {
  if (!IsCreated()) return;
  GetInstance()->Release();
  FreeInstance();
}

std::string DiskAccess::LastError() const {
  const std::lock_guard lock(_lock);
  return _e;
}

void DiskAccess::Run() {
  while (true) {
    std::shared_ptr<DiskAccessObj> obj;
    {
      std::unique_lock lock(_lock);
      // The condition also covers spurious wake-ups and requests queued before the worker began to
      // wait.
      _wake.wait(lock, [&] { return _stop || !_accessObjectList.empty(); });
      if (_stop) return;
      obj = std::move(_accessObjectList.front());
      _accessObjectList.pop_front();
    }
    obj->_isError = !(obj->_isRead ? ReadFile(*obj) : WriteFile(*obj));
    // Must come last: the release store pairs with the acquire load in IsEnd, so a caller that
    // sees true also sees _data and _isError.
    obj->_isEnd.store(true, std::memory_order_release);
  }
}

bool DiskAccess::ReadFile(DiskAccessObj& obj) {
  std::string error;
  // A writer may be replacing the file: an empty read is tried again, three tries in all.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto bytes = engine::Files::ReadFile(obj._filePath, &error);
    // Empty counts as failed, so a file that really has no bytes ends as an error after the third
    // try.
    if (bytes && !bytes->empty()) {
      obj._data = std::move(*bytes);
      return true;
    }
  }
  const std::lock_guard lock(_lock);
  _e = "DiskAccess: nothing read from " + obj._filePath + (error.empty() ? "" : ": " + error);
  return false;
}

bool DiskAccess::WriteFile(DiskAccessObj& obj) {
  auto fail = [&](const std::string& why) {
    const std::lock_guard lock(_lock);
    _e = "DiskAccess: " + obj._filePath + " not written: " + why;
    return false;
  };
  const auto total = static_cast<int64_t>(obj._data.size());
  // Subtracting avoids the overflow that offset + size could cause. With 10 bytes and offset 4,
  // sizes up to 6 pass.
  if (obj._dataOffset < 0 || obj._size < 0 || obj._dataOffset > total ||
      obj._size > total - obj._dataOffset)
    return fail("range outside the data");
  // A bare name or a file directly under "/" has no folder to make.
  const size_t slash = obj._filePath.find_last_of('/');
  if (slash != std::string::npos && slash > 0 &&
      !engine::Files::MakeDirs(obj._filePath.substr(0, slash)))
    return fail("cannot make its folder");
  std::string error;
  const std::span<const std::uint8_t> bytes(obj._data.data() + obj._dataOffset,
                                            static_cast<size_t>(obj._size));
  if (!engine::Files::WriteFileAtomic(obj._filePath, bytes, engine::FileMode::Normal, &error))
    return fail(error);
  return true;
}

}  // namespace GameLib
