#pragma once

// Every asset bundle the client has loaded: one entry per type and name, loaded once from a
// local file or the asset server, held by one reference per control key (category) and
// unloaded when the last key lets it go. Each load runs as a loading-queue element with a
// per-attempt time-out, one shared retry panel for network failures, a bundle the server lacks
// (404) ended as none and its address remembered for the run, so it is asked for once, and a
// fall-back from a missing or damaged local file to the server.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"

namespace GameLib {

class AssetBundle;

class AssetBank : public std::enable_shared_from_this<AssetBank> {
 public:
  enum class NODE_STATUS : int32_t { NONE = 0, LOADING = 1, CMP = 2 };

  // Told when a bundle has arrived. Every request of the entry gets its own call, also those
  // that joined a load already running.
  class ConnectEndCallbackObject {
   public:
    virtual ~ConnectEndCallbackObject() = default;
    // data: the downloaded bytes, none for a local file.
    virtual void Success(const engine::Bytes* data) { (void)data; }
    // A local file did not load: true with a URL goes on from that URL.
    virtual bool LocalLoadError(std::string& serverUrl) {
      serverUrl.clear();
      return true;
    }
    // The server has no such bundle (404): the entry ended empty and left the bank.
    virtual void NotFound() {}
  };
  using CallbackPtr = std::shared_ptr<ConnectEndCallbackObject>;

  struct Node {
    std::shared_ptr<AssetBundle> asset;
    NODE_STATUS status = NODE_STATUS::LOADING;
    std::string name;
    std::string url;
    std::vector<CallbackPtr> _callbackObjects;
    int32_t _assetType = 0;
    int32_t _refCnt = 1;
    // A queue element is (or will be) working on the entry; clear once its requester went
    // away, so a later live request starts the load again.
    bool _isRunning = false;
  };
  using NodePtr = std::shared_ptr<Node>;

  static constexpr int32_t kEmptyResultsBeforeEnd = 3;

  void StartReq_DL(int32_t assetType, engine::Component* requester, const std::string& url,
                   const std::string& asset_name, const std::string& category_name,
                   CallbackPtr callbackObj, int32_t prio);
  void StartReq_Local(int32_t assetType, engine::Component* requester, const std::string& path,
                      const std::string& asset_name, const std::string& category_name,
                      CallbackPtr callbackObj, int32_t prio);

  NodePtr GetNode(int32_t assetType, std::string_view asset_name) const;
  bool IsCmp_forCategory(const std::string& category_name) const;
  // The bundle of a complete entry; none otherwise.
  std::shared_ptr<AssetBundle> GetAsset(int32_t assetType, std::string_view asset_name) const;
  static std::shared_ptr<AssetBundle> tmp_GetAsset(const Node* node);

  void DeleteAsset_forCategory(const std::string& category_name, bool is_force = false);
  void DeleteAsset_forCategoryLeftHandMatch(std::string_view category_name_keyword);
  void DeleteOneAssetBelongCategory(const std::string& category_name, std::string_view asset_name);
  void DeleteNoCategoryAsset();
  void DeleteAll();
  void DeleteNode(const NodePtr& node);

  // The retry action of the bank's panel: every waiting load tries again.
  void _onClickRetryBtn();
  bool IsErrorDisp() const { return _isErrorDisp; }
  bool IsErrorWait() const { return _isErrorWait; }
  // More than the download time-out has passed since baseTime (unscaled game clock).
  static bool IsTimeOut(double baseTime);

  // Puts a complete entry held by no key yet in its sub-bank (bundles loaded elsewhere).
  void Adopt(const NodePtr& node);
  // The number of keys that hold the entry (0 when there is none).
  int32_t RefCount(int32_t assetType, std::string_view asset_name) const;
  // Polled by the running downloads.
  engine::HttpClient& Http() { return _http; }

 private:
  friend class AssetBankLoadingQueueElement;
  void StartReq(int32_t assetType, engine::Component* requester, const std::string& url,
                const std::string& asset_name, const std::string& category_name,
                CallbackPtr callbackObj, int32_t prio);
  void Queue(engine::Component* requester, const NodePtr& node, int32_t prio);
  // The server has no such bundle at `url`: the entry ends empty and leaves the bank, every
  // request of it told, no panel; the address is remembered for the run (MissingAssets).
  void EndNotFound(const NodePtr& node, const std::string& url);
  // A load failed: raise the panel once for all waiting loads.
  void RaiseRetryPanel(const std::string& reason);
  // The entry has its bundle (or ended empty): unload at once when no key holds it any more,
  // then tell every request.
  void Complete(const NodePtr& node, std::shared_ptr<AssetBundle> bundle,
                const engine::Bytes* data);

  bool _isErrorDisp = false;
  bool _isErrorWait = false;
  std::map<int32_t, std::map<std::string, NodePtr, std::less<>>> _assetTypeDict;
  std::map<std::string, std::vector<NodePtr>, std::less<>> _categoryAssetDict;
  engine::HttpClient _http;
};

}  // namespace GameLib
