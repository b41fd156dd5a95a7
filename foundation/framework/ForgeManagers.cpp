// The framework's download road: the asset manager's one-request-per-file bookkeeping and
// retry panel, and the network manager's GET and POST routines with progress and time-out.

#include "foundation/framework/ForgeManagers.h"

#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/framework/LocalFileManager.h"
#include "foundation/framework/WebRequest.h"

namespace Kestrel::Forge {

namespace {

// Holds an empty function until an opener is installed, which callers test before use.
AssetManager::ErrorPanelOpener& InstalledOpener() {
  static AssetManager::ErrorPanelOpener opener;
  return opener;
}

// What one attempt ended with; shared by the request's callbacks and its routine.
struct Attempt {
  // Ends the wait in Watch; set by the done, fail and cancel callbacks alike.
  bool done = false;
  // Set on a cancel only, to tell the routine to run the error callback once the wait is over.
  bool retry = false;
};

// Sends the request and waits for its end, reporting progress each frame.
engine::Routine Watch(NetworkManager* manager, std::shared_ptr<WebRequest> request,
                      std::shared_ptr<Attempt> attempt) {
  // When the send is refused the wait ends at once and leaves the attempt's flags as they are.
  if (!request->Send()) co_return;
  while (!attempt->done) {
    manager->RequestProgress = request->GetProgress();
    co_await engine::NextFrame{};
  }
}

}  // namespace

void AssetManager::SetErrorPanelOpener(ErrorPanelOpener opener) {
  InstalledOpener() = std::move(opener);
}

bool AssetManager::NeedsFileDownload(const std::string& folder_path,
                                     const std::string& file_name) const {
  // Anything under the streaming assets folder counts as present, without a look at the disk.
  if (folder_path.starts_with(Common::ApplicationStreamingAssetsPath())) return false;
  return !engine::Files::Exists(folder_path + "/" + file_name);
}

bool AssetManager::NeedsLoadAsset(const std::string& folder_path,
                                  const std::string& file_name) const {
  // The file name alone is the key, so the same name in a second folder counts as already
  // requested.
  if (_loadAssets.contains(file_name)) return false;
  return NeedsFileDownload(folder_path, file_name);
}

engine::Routine AssetManager::LoadAssetAsync(std::string folder_path, std::string file_name,
                                             std::string url, Action end_call, bool retry_flag,
                                             bool retry_callback_flag, float time_out_sec) {
  // A repeated request ends here without running end_call.
  if (_loadAssets.contains(file_name)) co_return;
  // The file name is copied while the other two strings are moved, because it is needed again
  // below as the map key.
  AssetInfo info{std::move(folder_path), file_name, std::move(url)};
  Action error_call;
  if (retry_callback_flag) {
    // The retry asks again with the same arguments, the panel included. The panel holds itself
    // weakly; the requests and the shown panel's retry hold it, so nothing keeps it after them.
    auto panel = std::make_shared<Action>();
    std::weak_ptr<Action> weak = panel;
    // The panel may be answered long after the failure, so the manager is held by a reference that
    // is tested before the retry.
    engine::ObjRef<AssetManager> self(this);
    *panel = [self, info, end_call, retry_flag, time_out_sec, weak] {
      // Taking a strong hold here lets the retry action keep the panel function alive while the
      // error panel is open.
      auto again = weak.lock();
      if (!InstalledOpener() || !again) {
        engine::LogError("Kestrel.Forge.AssetManager: download of " + info.FileName + " failed");
        return;
      }
      InstalledOpener()([self, info, end_call, retry_flag, time_out_sec, again] {
        if (self) {
          // Goes straight to the request, since LoadAssetAsync would stop at the recorded name.
          // The new request's error callback holds the same function, so another failure opens the
          // panel again.
          self->RequestAssetAsync(
              info, end_call, retry_flag, [again] { (*again)(); }, time_out_sec);
        }
      });
    };
    // This is the strong hold for the first request: it lives as long as the error callback does.
    error_call = [panel] { (*panel)(); };
  }
  // Recorded before the request starts, so a second call during the download does not start
  // another. The entry stays after a failure, until Cleanup.
  _loadAssets[file_name] = info;
  RequestAssetAsync(info, std::move(end_call), retry_flag, std::move(error_call), time_out_sec);
}

void AssetManager::RequestAssetAsync(const AssetInfo& info, Action end_call, bool retry_flag,
                                     Action error_call, float time_out_sec) {
  // A file that is already in place starts no request, and end_call does not run.
  if (!NeedsFileDownload(info.FilePath, info.FileName)) return;
  // Folder "files", name "a.bin" and version "7" give "files/a.bin?v=7". A new version thus
  // changes the address, and a cache keyed by the full address does not answer with the old file.
  const std::string url = info.Url + "/" + info.FileName + "?v=" + _assetVersion;
  NetworkManager* network = NetworkManager::GetInstance();
  // The transfer callback refers to this manager through a tested reference, so an answer that
  // arrives after the manager is gone is dropped.
  network->StartRoutine(network->Request(
                            url, info,
                            [self = engine::ObjRef<AssetManager>(this)](
                                const engine::HttpTransfer& www, const AssetInfo& got, Action end) {
                              if (self) self->RequestAssetAsyncCallback(www, got, std::move(end));
                            },
                            std::move(end_call), retry_flag, std::move(error_call), time_out_sec),
                        "Request");
}

void AssetManager::RequestAssetAsyncCallback(const engine::HttpTransfer& www, const AssetInfo& info,
                                             Action end_call) {
  CommonLog::Log("AssetManager.RequestAssetAsyncCallback url=" + www.response().final_url);
  auto files = Kestrel::LocalFileManager::Instance();
  if (!files) {
    engine::LogError("Kestrel.Forge.AssetManager: no file manager to write " + info.FileName);
    return;
  }
  // The slash is added because the writer joins folder and name as they are. This manager is
  // passed as the owner of the task, and the last argument asks for the folder to be created when
  // it does not exist.
  files->writeAsyncFileData(
      info.FilePath + "/", info.FileName, www.response().body, this,
      [end_call = std::move(end_call), name = info.FileName](Kestrel::ThreadTask& task) {
        if (task.IsFailed()) {
          engine::LogError("Kestrel.Forge.AssetManager: " + name +
                           " not saved: " + task.FailReason());
          return;
        }
        if (end_call) end_call();
      },
      true);
}

engine::Routine NetworkManager::Request(std::string url, AssetManager::AssetInfo info,
                                        Callback callback, Action end_call, bool retry_flag,
                                        Action error_call, float time_out_sec) {
  // The transfer runs as a routine of its own on this manager, and this one only waits for it. The
  // handle is a local of the coroutine, so the reference in the wait condition stays valid until
  // the wait ends.
  engine::RoutineHandle handle = StartRoutine(
      RequestCoroutine(std::move(url), std::move(info), std::move(callback), std::move(end_call),
                       retry_flag, std::move(error_call), time_out_sec),
      "RequestCoroutine");
  co_await engine::WaitWhile{[&handle] { return handle.IsRunning(); }};
}

engine::Routine NetworkManager::RequestCoroutine(std::string url, AssetManager::AssetInfo info,
                                                 Callback callback, Action end_call,
                                                 bool retry_flag, Action error_call,
                                                 float time_out_sec) {
  // The callbacks copy this pointer, so the flags outlive whichever of the routine and the request
  // goes first. None of the callbacks uses the request itself, which would otherwise keep itself
  // alive through them.
  auto attempt = std::make_shared<Attempt>();
  auto request = std::make_shared<WebRequest>(this, url);
  // The flag is set after the callback, so the waiting routine cannot finish before the answer has
  // been handed on.
  request->OnDone([=](const engine::HttpTransfer& www) {
    if (callback) callback(www, info, end_call);
    attempt->done = true;
  });
  // The error callback runs right here. The retry flag stays false, so the check after the wait
  // does not run it a second time.
  request->OnFail([=](const engine::HttpTransfer& www) {
    engine::LogError("RequestCoroutine: " + www.response().error);
    if (error_call) error_call();
    attempt->done = true;
  });
  // Only marks the end; the error callback for this case runs after the wait, and only if the
  // caller passed retry_flag.
  request->OnCancel([=] {
    attempt->done = true;
    attempt->retry = retry_flag;
  });
  // Zero is passed on as a real value; a negative one leaves the request's own time-out in place.
  if (time_out_sec >= 0) request->TimeoutSec(time_out_sec);
  engine::Routine watch = Watch(this, request, attempt);
  co_await watch;
  if (attempt->done && attempt->retry && error_call) error_call();
}

// Returns at once; the outcome reaches the caller through the two callbacks alone.
void NetworkManager::RequestPost(std::string url, std::vector<std::uint8_t> bytes,
                                 std::map<std::string, std::string> headers, PostCallback callback,
                                 Action error_call) {
  StartRoutine(RequestPostCoroutine(std::move(url), std::move(bytes), std::move(headers),
                                    std::move(callback), std::move(error_call)),
               "RequestPostCoroutine");
}

engine::Routine NetworkManager::RequestPostCoroutine(std::string url,
                                                     std::vector<std::uint8_t> bytes,
                                                     std::map<std::string, std::string> headers,
                                                     PostCallback callback, Action error_call) {
  CommonLog::Log("NetworkManager.RequestPostCoroutine url=" + url);
  auto attempt = std::make_shared<Attempt>();
  auto request = std::make_shared<WebRequest>(this, url);
  request->SetPostData(std::move(bytes));
  request->SetHeaders(std::move(headers));
  request->OnDone([=](const engine::HttpTransfer& www) {
    if (callback) callback(www);
    attempt->done = true;
  });
  request->OnFail([=](const engine::HttpTransfer& www) {
    engine::LogError("RequestPostCoroutine: " + www.response().error);
    if (error_call) error_call();
    attempt->done = true;
  });
  // Unlike the GET there is no flag to ask for this: a cancelled POST always leads to the error
  // callback, if one was given.
  request->OnCancel([=] {
    attempt->done = true;
    attempt->retry = true;
  });
  engine::Routine watch = Watch(this, request, attempt);
  co_await watch;
  // Reached after success and failure too, but the retry flag is still false then, so the error
  // callback runs at most once for a request.
  if (attempt->retry && error_call) error_call();
}

}  // namespace Kestrel::Forge
