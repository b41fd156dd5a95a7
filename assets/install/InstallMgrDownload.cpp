// The install's second half: the selection waits for the player's consent, then passes of
// downloads with at most five files in work, each recorded only once it is on disk: plain
// files written through the file cache, heroine pictures and voices put on disk by the asset
// manager under "CACHE_LOAD_KEY". Failed files go round again after the error panel.

#include <memory>
#include <optional>
#include <string>

#include "assets/cache/FileCache.h"
#include "assets/fetch/RetriedFetch.h"
#include "assets/install/DownloadCache.h"
#include "assets/install/HeroineCacheName.h"
#include "assets/install/InstallMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/Common.h"
#include "net/request/HttpSimple.h"

namespace GameLib {

engine::Routine InstallMgr::tmp_load_func_step20(bool isFirstInstall, bool light_mode) {
  SelectDownloadFiles(isFirstInstall, light_mode);
  // Polled a frame at a time: no frame while nothing is to be confirmed.
  while (_waitForConfirm) co_await engine::NextFrame{};
  int retry = 0;
  for (;;) {
    engine::Routine pass = DownloadPass();
    co_await pass;
    if (_isInstallEscape || !TakeErrorListForRetry()) break;
    // The pass's list is on disk before the retry panel.
    if (IsFileListWritePending())
      co_await engine::WaitWhile{[this] { return IsFileListWritePending(); }};
    engine::Routine wait = WaitBeforeRetry(retry);
    co_await wait;
  }
  const std::string key(CACHE_LOAD_KEY);
  while (!GameAssetMgr::GetInstance()->IsEndLoadAsset(key)) co_await engine::NextFrame{};
  GameAssetMgr::GetInstance()->ReleaseAsset(key, false);
}

engine::Routine InstallMgr::DownloadPass() {
  for (const std::string& path : GetDownloadList()) {
    const std::string target = path.starts_with("C#") ? path.substr(2) : path;
    if (IsHeroineCachePath(target))
      RequestDownloadCache(target, path);
    else
      RequestDownloadFile(target, path);
    if (GetWorkingFileCount() >= WORK_FILE_LIMIT) {
      engine::LogInfo("InstallMgr LoadWait  work :" + std::to_string(GetWorkingFileCount()));
      engine::Routine wait = tmp_wait_work_file_limit();
      co_await wait;
      StoreInstallFileText();
      engine::LogInfo("InstallMgr LoadWait End  work :" + std::to_string(GetWorkingFileCount()));
    }
    if (_isInstallEscape) {
      co_await engine::WaitUntil{[this] { return GetWorkingFileCount() == 0; }};
      co_return;
    }
  }
  while (GetWorkingFileCount() > 0) {
    engine::LogInfo("InstallMgr Final Loading  work :" + std::to_string(GetWorkingFileCount()));
    co_await engine::NextFrame{};
  }
  // After any list still queued: the writer keeps their order.
  QueueFileListWrite(GetInstallFileText());
}

void InstallMgr::Update() {
  std::vector<std::pair<std::string, bool>> ended;
  {
    const std::lock_guard lock(_write_results->lock);
    ended.swap(_write_results->ended);
  }
  for (const auto& [path, written] : ended) OnDownloadWritten(path, written);
}

// Wakes on the frame a place frees, not at the next whole second: on a fast network a
// second-long test would set the pace of the whole install.
engine::Routine InstallMgr::tmp_wait_work_file_limit() {
  co_await engine::WaitUntil{[this] { return GetWorkingFileCount() < WORK_FILE_LIMIT; }};
}

void InstallMgr::StoreInstallFileText() {
  if (!IsFileListWritePending()) QueueFileListWrite(GetInstallFileText());
}

void InstallMgr::RequestDownloadCache(const std::string& target, const std::string& listed) {
  OnDownloadStart();
  const std::optional<HeroineCacheName> name = ParseHeroineCacheName(target);
  if (!name) {
    engine::LogError("InstallMgr: no heroine id, pose or costume in the name " + listed);
    OnDownloadFailed(listed);
    return;
  }
  // The asset manager calls back on the main thread, at once when the file is already there;
  // a reset may have destroyed this manager by then. A file the server lacks is a failed one.
  const engine::ObjRef<InstallMgr> self(this);
  StartDownloadCache(*name, target, listed, std::string(CACHE_LOAD_KEY),
                     {[self](const std::string& fileListName) {
                        if (self) self->OnDownloadWritten(fileListName, true);
                      },
                      [self](const std::string& fileListName) {
                        if (self) self->OnDownloadFailed(fileListName);
                      }});
}

void InstallMgr::RequestDownloadFile(const std::string& target, const std::string& listed) {
  OnDownloadStart();
  const std::optional<SaveFileInfo> info = GetFileWriterOne(target);
  if (!info) {
    engine::LogError("InstallMgr: not installed, its path leaves the install folder: " + listed);
    OnDownloadRefused(listed);
    return;
  }
  FetchInstallFile(target, listed, *info, false);
}

void InstallMgr::FetchInstallFile(const std::string& target, const std::string& listed,
                                  const SaveFileInfo& info, bool is_refetch) {
  const std::string url =
      Common::GetTargetDataServerURL(target) + "&insv=" + std::string(_install_val);
  const auto fetch = HttpSimple::Create(this, url);
  fetch->SetLoadingPanel(false);
  const int32_t timeout = Common::DataDownloadTimeOut();
  fetch->SetTimeout(DownloadTimeout(timeout));
  // The request's callbacks run on the main thread on this manager's object.
  InstallMgr* self = this;
  fetch->SetOnDone([self, results = _write_results, fetch_ptr = fetch.get(), info, url, target,
                    listed, is_refetch](const engine::HttpResponse& www) {
    engine::LogInfo("●RequestDownloadFile[OnDone]:" + url);
    // Plain files are written as they came: only a bundle the transport already made is
    // unloaded, the body is never read as one.
    fetch_ptr->AssetBundleDispose();
    // A cut or damaged body is never recorded as installed: fetched once more, then left to
    // the next pass.
    if (const std::string wrong = self->CheckFetchedBody(listed, www.body); !wrong.empty()) {
      engine::LogError("InstallMgr: " + listed + " arrived as " + wrong +
                       (is_refetch ? "; kept for the next pass" : "; fetching it again"));
      if (is_refetch)
        self->OnDownloadFailed(listed);
      else
        self->FetchInstallFile(target, listed, info, true);
      return;
    }
    FileCache::GetInstance()->SaveFileReporting(info._fileType, info._fullPath, www.body,
                                                [results, listed](bool written) {
                                                  const std::lock_guard lock(results->lock);
                                                  results->ended.emplace_back(listed, written);
                                                });
  });
  fetch->SetOnFail([self, url, listed](const engine::HttpResponse& www) {
    engine::LogError("●RequestDownloadFile[OnFail](" + www.error + "):" + url);
    self->OnDownloadFailed(listed);
  });
  fetch->SetOnTimeOut([self, listed] {
    engine::LogError("●RequestDownloadFile[OnTimeOut]:" + listed);
    self->OnDownloadFailed(listed);
  });
  fetch->Request();
}

}  // namespace GameLib
