#pragma once

// Writes downloaded files on one background thread, so the main thread never waits for the
// disk: callers queue (kind, full path, bytes, completion) and the thread writes them one at a
// time in queue order. Sound and voice packs are split into single sound files. It also builds
// the cache paths of the asset manager.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/io/Threads.h"
#include "foundation/singleton/Singleton.h"

namespace GameLib {

class FileCache : public Singleton<FileCache> {
 public:
  enum FileType : int32_t {
    INVALID = 0,
    CHARA = 1,
    BG = 2,
    LEAGUE_BG = 3,
    ITEM = 4,
    SSP = 5,
    UNIFORM = 6,
    UNIFORM_LIGHT = 7,
    EVENT_BANNER = 8,
    EVENT_BANNER_L = 9,
    ASSETS = 10,
    CHARA_VOICE = 11,
    BGM = 12,
    SE = 13,
    DATA = 14,
  };
  using Callback = std::function<void()>;
  // Told whether the bytes reached the disk.
  using ResultCallback = std::function<void(bool written)>;

  // The writers by kind (FileCacheWriters.h); SaveFile picks one per write.
  class FileWriter;
  class NormalFileWriter;
  class SoundFileWriter;
  class CharaVoiceFileWriter;

  static constexpr int kIdlePollMs = 32;
  static constexpr int kPauseBetweenWritesMs = 1;
  static constexpr int kSoundWriteAttempts = 4;

  // Starts the writer thread. The first instance also has the process stop the writer of the
  // live instance as it exits, before the statics the writer uses (the log, the files'
  // state) are destroyed.
  FileCache();
  // Stops the thread after the write under way; writes still queued are dropped.
  ~FileCache() override;

  // Stops the writer thread (waiting for the write under way) and forgets the instance; a
  // holder that keeps the old one queues in vain.
  static void ReleaseInstance();

  // Queues a write and returns at once. The completion runs on the writer thread, also when
  // the write failed; a write without bytes writes nothing.
  void SaveFile(int32_t fileType, std::string fullPath, engine::Bytes data, Callback callback);
  // The same, telling the completion whether the write succeeded (nothing to write fails).
  void SaveFileReporting(int32_t fileType, std::string fullPath, engine::Bytes data,
                         ResultCallback callback);
  size_t PendingCount() const;

  // The category folder of a type ("bg", "chara", ...) under the cache folder; empty for the
  // types without one.
  static std::string GetCategoryFolder(int32_t fileType);
  // The category folder joined with a relative path; empty (logged) when the path would leave
  // it or the type has no folder.
  static std::string GetFileFullPath(int32_t fileType, std::string_view filePath);
  // The category's header file name ("bg_file_list.txt", "chara_cache.txt", ...); empty for
  // the types without one.
  static std::string GetFileHeaderFileName(int32_t fileType);
  // Deletes what the stored cache list has and the new header text lacks or versions anew
  // (whole heroine folders for the heroine categories), then stores the new text enciphered.
  // Names that would leave the category folder are refused.
  static void ClearCache(int32_t fileType, const std::string& newFileHeaderString);
  // Cache folder + "chara/NNNN/" + file name.
  static std::string GetCharaFileFullPath(int32_t charaId, std::string_view fileName);

 private:
  struct SaveFileInfo {
    std::shared_ptr<const FileWriter> _writer;
    std::string _fullPath;
    engine::Bytes _data;
    ResultCallback _callback;
  };
  void Run();
  // Ends the writer after the write under way and waits for it (not from the writer itself,
  // whose loop then ends on its own).
  void Stop();
  static void StopAtExit();
  static bool IsFolderCategory(int32_t fileType);
  static void DeleteTarget(int32_t fileType, const std::string& target);

  std::atomic<bool> _isInstanceAlive{true};
  mutable engine::Mutex _lock;
  // Wakes the idle writer as a write is queued (or the writer stops), so a write never waits
  // out the rest of a poll.
  std::condition_variable _queued;
  std::deque<SaveFileInfo> _saveFileInfoList;
  engine::WorkerThread _saveFileThread;
};

}  // namespace GameLib
