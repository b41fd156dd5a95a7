// The framework's asset and network managers: download a file once, with time-out, retry
// and progress, and store it in a local folder.

#pragma once

// The framework's download road: the asset manager fetches a file once into a local folder
// through the network manager and writes it with the file manager. Both live on their system
// objects ("sys:AssetManager", "sys:NetworkManager") until the global reset.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/io/Http.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"

namespace Kestrel::Forge {

using Action = std::function<void()>;

class AssetManager : public SingletonSceneBehaviour2<AssetManager> {
 public:
  struct AssetInfo {
    std::string FilePath;  // local folder
    std::string FileName;
    std::string Url;  // remote folder
  };
  // The standard error panel with a retry action (net/ sits above this folder); installed by
  // the app. Without it a failed download only logs.
  using ErrorPanelOpener = std::function<void(Action retry)>;
  static void SetErrorPanelOpener(ErrorPanelOpener opener);

  void Startup(std::string asset_version) { _assetVersion = std::move(asset_version); }
  void Cleanup() { _loadAssets.clear(); }
  bool NeedsFileDownload(const std::string& folder_path, const std::string& file_name) const;
  bool NeedsLoadAsset(const std::string& folder_path, const std::string& file_name) const;
  // Requests the file once until Cleanup (also after a failed download).
  engine::Routine LoadAssetAsync(std::string folder_path, std::string file_name, std::string url,
                                 Action end_call, bool retry_flag, bool retry_callback_flag,
                                 float time_out_sec);
  void RequestAssetAsync(const AssetInfo& info, Action end_call, bool retry_flag, Action error_call,
                         float time_out_sec);
  // Writes the received bytes; the end callback runs once the file is written. A failed write
  // is logged and the end callback does not run.
  void RequestAssetAsyncCallback(const engine::HttpTransfer& www, const AssetInfo& info,
                                 Action end_call);

  std::map<std::string, AssetInfo> _loadAssets;
  std::string _assetVersion = "0";
};

class NetworkManager : public SingletonSceneBehaviour2<NetworkManager> {
 public:
  using Callback = std::function<void(const engine::HttpTransfer& www,
                                      const AssetManager::AssetInfo& info, Action end_call)>;
  using PostCallback = std::function<void(const engine::HttpTransfer& www)>;

  // Runs RequestCoroutine on this manager and ends with it.
  engine::Routine Request(std::string url, AssetManager::AssetInfo info, Callback callback,
                          Action end_call, bool retry_flag, Action error_call, float time_out_sec);
  // One GET: done runs the callback; a failure logs and runs the error callback; a time-out
  // runs the error callback when retry_flag is set. time_out_sec below 0 keeps 10 seconds.
  engine::Routine RequestCoroutine(std::string url, AssetManager::AssetInfo info, Callback callback,
                                   Action end_call, bool retry_flag, Action error_call,
                                   float time_out_sec);
  void RequestPost(std::string url, std::vector<std::uint8_t> bytes,
                   std::map<std::string, std::string> headers, PostCallback callback,
                   Action error_call);
  engine::Routine RequestPostCoroutine(std::string url, std::vector<std::uint8_t> bytes,
                                       std::map<std::string, std::string> headers,
                                       PostCallback callback, Action error_call);

  float RequestProgress = 0.0f;
};

}  // namespace Kestrel::Forge
