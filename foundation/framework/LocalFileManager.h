// The framework's local file writes: each write runs as a pool task, and the manager counts
// the writes still in flight.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/framework/KestrelSingleton.h"
#include "foundation/framework/ThreadTask.h"

namespace Kestrel {
namespace LocalIO {

// The framework's file writer: each write is one task of the task pool.
class LocalFileIO : public Kestrel::Singleton<LocalFileIO> {
 public:
  // Writes the bytes to `folder_path` + `file_name` (no separator added), creating the folder
  // first when `is_directory_check` is set. The file is replaced atomically; a failed write
  // leaves the old file and reaches the end callback as a failed task (IsFailed, FailReason).
  std::shared_ptr<ThreadTask> writeAsyncFileData(
      const std::string& folder_path, const std::string& file_name, std::vector<std::uint8_t> bytes,
      engine::Component* belong, ThreadTask::ThreadEndDelegate end_call,
      ThreadTask::ThreadCancelDelegate cancel_call, bool is_directory_check);
};

}  // namespace LocalIO

// Counts the writes in flight and hands them to the writer.
// Made through CreateInstance: the callbacks of writes in flight hold it weakly.
class LocalFileManager : public Kestrel::Singleton<LocalFileManager>,
                         public std::enable_shared_from_this<LocalFileManager> {
 public:
  std::shared_ptr<LocalIO::LocalFileIO> localFileIO();
  int32_t WritingNum() const { return _writingCnt; }

  // The count rises now and falls once when the write ends (after the caller's end callback)
  // or when a running write is aborted.
  std::shared_ptr<ThreadTask> writeAsyncFileData(
      const std::string& folder_path, const std::string& file_name, std::vector<std::uint8_t> bytes,
      engine::Component* belong, ThreadTask::ThreadEndDelegate end_call, bool is_directory_check);
  void addWritingCnt();
  // Not below 0.
  void cancelWrite();
  // Counts up and makes the callback count down after the caller's own step.
  void entryWritingEnd(ThreadTask::ThreadEndDelegate& end_call);

 private:
  std::shared_ptr<LocalIO::LocalFileIO> _localFileIO;
  int32_t _writingCnt = 0;
};

}  // namespace Kestrel
