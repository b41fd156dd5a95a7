// The framework's file writes: the atomic write task with its folder check and failure
// report, and the in-flight count kept by the manager.

#include "foundation/framework/LocalFileManager.h"

#include <string>
#include <utility>

#include "engine/io/Files.h"
#include "foundation/common/CommonLog.h"
#include "foundation/framework/ThreadManager.h"

namespace Kestrel {

namespace LocalIO {

std::shared_ptr<ThreadTask> LocalFileIO::writeAsyncFileData(
    const std::string& folder_path, const std::string& file_name, std::vector<std::uint8_t> bytes,
    engine::Component* belong, ThreadTask::ThreadEndDelegate end_call,
    ThreadTask::ThreadCancelDelegate cancel_call, bool is_directory_check) {
  // The work may run after this call has returned, so it owns copies of both strings and takes
  // over the bytes.
  auto work = [folder_path, file_name, bytes = std::move(bytes),
               is_directory_check](ThreadTask& task) {
    std::string error;
    // The tests run in order: the folder is created only when the check was asked for and the
    // folder does not exist yet. A failure ends the task before any write.
    if (is_directory_check && !engine::Files::IsDirectory(folder_path) &&
        !engine::Files::MakeDirs(folder_path, engine::FileMode::Normal, &error)) {
      task.SetFailed("cannot create folder " + folder_path + ": " + error);
      return;
    }
    // Joined without a separator, so the folder must end in one: "save/" and "a.bin" give
    // "save/a.bin".
    const std::string path = folder_path + file_name;
    if (!engine::Files::WriteFileAtomic(path, bytes, engine::FileMode::OwnerOnly, &error)) {
      task.SetFailed("cannot write " + path + ": " + error);
    }
  };
  return ThreadManager::EntryThread(belong, std::move(work), std::move(end_call),
                                    std::move(cancel_call), std::string(), folder_path, file_name,
                                    std::any());
}

}  // namespace LocalIO

std::shared_ptr<LocalIO::LocalFileIO> LocalFileManager::localFileIO() {
  if (!_localFileIO) _localFileIO = LocalIO::LocalFileIO::CreateInstance();
  return _localFileIO;
}

// Each call adds one to the count of writes in flight, and one of three ways takes it off again:
// the wrapped end callback, the cancel callback, or the check for a missing task.
std::shared_ptr<ThreadTask> LocalFileManager::writeAsyncFileData(
    const std::string& folder_path, const std::string& file_name, std::vector<std::uint8_t> bytes,
    engine::Component* belong, ThreadTask::ThreadEndDelegate end_call, bool is_directory_check) {
  // Must come before the submission: it replaces end_call with the counting wrapper, which is then
  // moved into the task, and the write is counted before it can end.
  entryWritingEnd(end_call);
  std::shared_ptr<ThreadTask> task = localFileIO()->writeAsyncFileData(
      folder_path, file_name, std::move(bytes), belong, std::move(end_call),
      [self = weak_from_this()] {
        if (auto manager = self.lock()) manager->cancelWrite();
      },
      is_directory_check);
  // Not submitted (no owner): nothing is in flight.
  if (!task) cancelWrite();
  return task;
}

void LocalFileManager::addWritingCnt() {
  ++_writingCnt;
  CommonLog::Log("addWritingCnt : " + std::to_string(_writingCnt));
}

void LocalFileManager::cancelWrite() {
  // The test keeps the count from going below zero.
  if (_writingCnt > 0) --_writingCnt;
  CommonLog::Log("_writingCnt = " + std::to_string(_writingCnt));
}

void LocalFileManager::entryWritingEnd(ThreadTask::ThreadEndDelegate& end_call) {
  addWritingCnt();
  // The caller's function is moved into the wrapper before the wrapper is assigned over it, so
  // nothing is lost. The weak reference lets the manager be destroyed while a write is pending;
  // the caller's function still runs then, and only the counting is skipped.
  end_call = [self = weak_from_this(), caller = std::move(end_call)](ThreadTask& task) {
    // Runs before the count drops, so the write still counts as in flight during the caller's
    // function. An empty function is allowed.
    if (caller) caller(task);
    if (auto manager = self.lock()) {
      --manager->_writingCnt;
      CommonLog::Log("_writingCnt = " + std::to_string(manager->_writingCnt));
    }
  };
}

}  // namespace Kestrel
