/*
 * Queues writes under a lock and carries them out on one thread, which reports each result before
 * taking the next. SaveFile wraps its callback and goes through SaveFileReporting, which picks the
 * writer by type and wakes the thread. Stop clears the alive flag, wakes the thread and joins it;
 * process exit, ReleaseInstance and the destructor all go through it. The path functions touch no
 * instance state and confine the given names to a cache folder.
 */
#include "assets/cache/FileCache.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "assets/cache/FileCacheWriters.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/FilesFolders.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonConfig.h"

namespace GameLib {

FileCache::FileCache() {
  // Registered once, after everything made before the first cache, so it runs before those go.
  [[maybe_unused]] static const bool stop_at_exit = std::atexit(StopAtExit) == 0;
  _saveFileThread.Start([this] { Run(); }, "FileCache");
}

FileCache::~FileCache() {
  Stop();
}

void FileCache::Stop() {
  {
    engine::Lock lock(_lock);
    _isInstanceAlive.store(false);
  }
  _queued.notify_all();
  // A thread that joined itself would wait for ever.
  if (_saveFileThread.IsCurrent()) return;
  _saveFileThread.Join();
}

void FileCache::StopAtExit() {
  if (IsCreated()) GetInstance()->Stop();
}

void FileCache::ReleaseInstance() {
  // Stopped explicitly, because a holder of the old instance may keep its destructor from running.
  if (IsCreated()) GetInstance()->Stop();
  FreeInstance();
}

void FileCache::SaveFile(int32_t fileType, std::string fullPath, engine::Bytes data,
                         Callback callback) {
  ResultCallback told;
  // An empty callback must stay empty: wrapped, it would pass the test in Run and throw when
  // called.
  if (callback) told = [callback = std::move(callback)](bool) { callback(); };
  SaveFileReporting(fileType, std::move(fullPath), std::move(data), std::move(told));
}

void FileCache::SaveFileReporting(int32_t fileType, std::string fullPath, engine::Bytes data,
                                  ResultCallback callback) {
  static const auto normal = std::make_shared<const NormalFileWriter>();
  std::shared_ptr<const FileWriter> writer = normal;
  // The voice writer is given the path here, before the path is moved into the queue.
  if (fileType == BGM || fileType == SE)
    writer = std::make_shared<const SoundFileWriter>();
  else if (fileType == CHARA_VOICE)
    writer = std::make_shared<const CharaVoiceFileWriter>(fullPath);
  {
    engine::Lock lock(_lock);
    _saveFileInfoList.push_back(
        {std::move(writer), std::move(fullPath), std::move(data), std::move(callback)});
  }
  _queued.notify_one();
}

size_t FileCache::PendingCount() const {
  // The write under way is not counted. Run takes it off the queue and begins its awaited work
  // under this same lock, so a count of zero never hides a write not yet marked as awaited.
  engine::Lock lock(_lock);
  return _saveFileInfoList.size();
}

void FileCache::Run() {
  // A write killed in any folder of the data tree (the cache's, the install's) left its
  // temporary there; swept before this run writes anything.
  if (const std::string data = CommonConfig::ApplicationPresistentDataPath(); !data.empty())
    engine::Files::RemoveStaleTempsBelow(data);
  while (_isInstanceAlive.load()) {
    std::optional<SaveFileInfo> info;
    {
      engine::UniqueLock lock(_lock);
      // The wait is timed because Stop may notify between the loop's check of the alive flag and
      // this wait; the stop is then noticed after at most 32 ms.
      if (_saveFileInfoList.empty()) _queued.wait_for(lock, std::chrono::milliseconds(kIdlePollMs));
      if (!_saveFileInfoList.empty()) {
        info = std::move(_saveFileInfoList.front());
        _saveFileInfoList.pop_front();
        // Taken from the queue, the write is still work the frames wait for until it has
        // been reported.
        engine::AwaitedWork::Begin();
      }
    }
    // The wait timed out, woke without cause or was ended by a stop, so the alive flag is checked
    // again.
    if (!info) continue;
    bool ok = false;
    if (!info->_data.empty()) {
      std::string error;
      ok = info->_writer->WriteFile(info->_fullPath, info->_data, error);
      if (!ok) engine::LogError("FileCache: " + info->_fullPath + ": " + error);
    }
    // Called without the lock held, so a completion may queue another write. The awaited work ends
    // only afterwards, which leaves no gap between the two.
    if (info->_callback) info->_callback(ok);
    engine::AwaitedWork::End();
    engine::SleepMs(kPauseBetweenWritesMs);
  }
}

std::string FileCache::GetCategoryFolder(int32_t fileType) {
  switch (fileType) {
    case CHARA:
    case CHARA_VOICE:
      return "chara";
    case BG:
      return "bg";
    case LEAGUE_BG:
      return "league_bg";
    case ITEM:
      return "item";
    case SSP:
      return "ssp5";
    case UNIFORM:
      return "uniform3";
    case UNIFORM_LIGHT:
      return "uniform3_light";
    case EVENT_BANNER:
      return "eventBanner";
    case ASSETS:
      return "assets";
    default:
      return "";
  }
}

std::string FileCache::GetFileFullPath(int32_t fileType, std::string_view filePath) {
  const std::string folder = GetCategoryFolder(fileType);
  // Sound, data and large banner types end here, as they have no category folder.
  if (folder.empty()) {
    engine::LogError("FileCache.GetFileFullPath: type " + std::to_string(fileType) +
                     " has no cache folder");
    return "";
  }
  return engine::ConfinedPath(CommonConfig::GetDataCacheDirPath() + folder, filePath, "FileCache")
      .value_or("");
}

std::string FileCache::GetCharaFileFullPath(int32_t charaId, std::string_view fileName) {
  char folder[32];
  // Pads to at least four digits: 7 gives "chara/0007" and 12345 gives "chara/12345". The longest
  // int32_t still fits the buffer.
  std::snprintf(folder, sizeof folder, "chara/%04d", charaId);
  return engine::ConfinedPath(CommonConfig::GetDataCacheDirPath() + folder, fileName, "FileCache")
      .value_or("");
}

}  // namespace GameLib
