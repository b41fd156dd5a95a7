/*
 * Brings the cached files of seven asset categories in line with the server, one category after
 * another. ClearCache awaits ClearOneCache for each, and that awaits GetFile when the number has
 * changed. The downloaded list travels through the member _fileString, which GetFile fills and
 * ClearOneCache hands to FileCache, so the categories must not run side by side.
 */
#include "assets/cache/FileCacheClearRun.h"

#include "assets/cache/FileCache.h"
#include "assets/fetch/RetriedFetch.h"
#include "assets/install/FileListNoFile.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/MissingAssets.h"
#include "foundation/common/Common.h"

namespace GameLib {

engine::Routine FileCacheClear::ClearCache() {
  // New category lists may bring files the server lacked before.
  MissingAssets::Forget();
  const bool light = GameAssetMgr::IsLightMode();
  // The draw mode picks which uniform category is checked; both would be compared with the same
  // UNIFORM_CACHE_NO.
  const std::pair<int32_t, int32_t> categories[] = {
      {FileCache::ITEM, Common::ITEM_CACHE_NO},
      {FileCache::BG, Common::BG_CACHE_NO},
      {FileCache::LEAGUE_BG, Common::LEAGUE_BG_CACHE_NO},
      {FileCache::SSP, Common::SSP_CACHE_NO},
      {FileCache::ASSETS, Common::ASSET_CACHE_NO},
      {light ? FileCache::UNIFORM_LIGHT : FileCache::UNIFORM, Common::UNIFORM_CACHE_NO},
      {FileCache::CHARA, Common::CHARA_CACHE_NO},
  };
  for (const auto& [type, number] : categories) {
    engine::Routine one = ClearOneCache(type, number);
    co_await one;
  }
}

engine::Routine FileCacheClear::ClearOneCache(int32_t fileType, int32_t cacheNumber) {
  const auto record = FileListNoFile::GetInstance();
  // The check below takes only the category, so the server's number has to be handed to the record
  // first.
  record->SetHeaderFileNumber(fileType, cacheNumber);
  if (record->IsHeaderFileUpdate(fileType)) {
    engine::Routine fetch = GetFile(FileCache::GetFileHeaderFileName(fileType), cacheNumber);
    co_await fetch;
    FileCache::ClearCache(fileType, _fileString);
    // Flushed and saved only after the clearing: a run that stops during the download has not
    // recorded the new number.
    record->FlushHeaderFileNumber(fileType);
    record->Save();
    // A category that cleared files gives the frame back; an unchanged one costs none, so an
    // up-to-date cache is checked within the frame.
    co_await engine::NextFrame{};
  }
}

engine::Routine FileCacheClear::GetFile(std::string fileName, int32_t cacheNo) {
  const std::string url = Common::GetTargetDataServerURL(fileName, std::to_string(cacheNo));
  engine::Routine fetch =
      FetchTextRetried(_host, url, kHeaderTimeoutSeconds, "getCacheDateFileCoroutine", _fileString);
  co_await fetch;
}

}  // namespace GameLib
