/*
 * Carries a bundle request from its start to the written file and back to its callbacks.
 * StartLoadAsset picks the disk-only route, the local file or a download; the bank then reports
 * the end to an AssetCallbackObject, which owns the request and passes downloaded bytes to
 * SaveFileThen. There a shared flag links the file cache's thread to a routine on the main thread.
 * Loads are grouped under control keys, so waiting and releasing work per key, and each release
 * clears the bank before the template shelf. AssetLoadKeyController sits on top, issuing numbered
 * keys and releasing the oldest ones.
 */
#include "assets/load/GameAssetMgr.h"

#include <algorithm>
#include <atomic>

#include "assets/cache/FileCache.h"
#include "assets/load/LoadingQueue.h"
#include "assets/load/MissingAssets.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"

#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/common/CommonConfig.h"

namespace GameLib {

namespace {

// Waits on the main thread for the file cache to report the file written, then runs `after`
// there (the cache reports on its own thread).
engine::Routine WaitSaveCountinue(std::shared_ptr<std::atomic<bool>> saved,
                                  GameAssetMgr::Callback after) {
  // The raw pointer stays valid across the wait because the coroutine keeps its own copy of
  // `saved` as a parameter.
  std::atomic<bool>* flag = saved.get();
  co_await engine::WaitUntil{[flag] { return flag->load(); }};
  if (after) after();
}

// Ends a bank load: the loading-end callback while the requester lives, the downloaded bytes
// written through the file cache, then the write-end callback. A local load writes nothing
// and still ends with the write-end callback; a bundle the server lacks ends with the
// not-found callback.
class AssetCallbackObject : public AssetBank::ConnectEndCallbackObject {
 public:
  AssetCallbackObject(GameAssetMgr::AssetLoadInfo info, engine::Component* requester)
      : _info(std::move(info)), _requester(requester) {}

  void Success(const engine::Bytes* data) override {
    if (_info._onLoadingEndCallback && _requester) _info._onLoadingEndCallback();
    // An empty download is handled like a local load: writing it would leave a zero-length file
    // that StartLoadAsset later finds and prefers to the server.
    if (!data || data->empty()) {
      if (_info._onWriteEndCallback) _info._onWriteEndCallback();
      return;
    }
    // Unlike the loading-end callback, the write-end callback does not depend on the requester; if
    // that is gone, SaveFileThen gets a null fallback and relies on the queue's runner.
    GameAssetMgr::SaveFileThen(_info, *data, _requester.get(), _info._onWriteEndCallback);
  }

  void NotFound() override {
    if (_info._onNotFoundCallback) _info._onNotFoundCallback();
  }

  // A damaged local file, or one gone since the load began, is fetched from the server: a
  // retry of the local file could never succeed.
  bool LocalLoadError(std::string& serverUrl) override {
    serverUrl = GameAssetMgr::GetDownloadURL(_info);
    return true;
  }

 private:
  GameAssetMgr::AssetLoadInfo _info;
  engine::ObjRef<engine::Component> _requester;
};

}  // namespace

// A new manager (the system reset makes one) starts without memory of missing files.
GameAssetMgr::GameAssetMgr() : _asset_bank(std::make_shared<AssetBank>()) {
  MissingAssets::Forget();
}

void GameAssetMgr::SaveFileThen(const AssetLoadInfo& info, const engine::Bytes& data,
                                engine::Component* fallback, Callback after) {
  // Shared by the cache's completion and the waiting routine, so the flag outlives whichever of
  // them ends first.
  auto saved = std::make_shared<std::atomic<bool>>(false);
  FileCache::GetInstance()->SaveFile(info._fileType, info._saveLocalPath, data,
                                     [saved] { saved->store(true); });
  engine::Component* runner = LoadingQueue::GetInstance()->Runner();
  if (!runner) runner = fallback;
  // With neither runner the write is already queued, but `after` is not called.
  if (!runner) {
    engine::LogError("GameAssetMgr: nothing runs the wait for " + info._saveLocalPath);
    return;
  }
  runner->StartRoutine(WaitSaveCountinue(std::move(saved), std::move(after)));
}

bool GameAssetMgr::IsLightMode() {
  // IsCreated is tested first so that asking for the mode does not reach for a manager that does
  // not exist yet.
  return GameMgr::IsCreated() && GameMgr::GetInstance()->Loacl_data()._league_light_draw_mode;
}

std::string GameAssetMgr::GetDownloadURL(const AssetLoadInfo& info) {
  // The version is part of the address, so raising _cacheVer from 7 to 8 turns "v=7" into "v=8"
  // and asks for a different URL.
  return CommonConfig::AddURLGetQuery(CommonConfig::GetTargetDataServerURL(info._serverPath),
                                      "v=" + std::to_string(info._cacheVer));
}

void GameAssetMgr::StartLoadAsset(engine::Component* requester, AssetLoadInfo info) {
  if (!info._isUseAssetBank) {
    StartDiskLoad(requester, std::move(info));
    return;
  }
  const bool exists = engine::Files::Exists(info._saveLocalPath);
  // These copies and the URL must be taken before `info` is moved into the callback object, which
  // leaves its strings unspecified.
  const int32_t type = info._assetType;
  const std::string name = info._assetName;
  const std::string key = info._ctrl_key;
  const int32_t prio = info._prio;
  const std::string local = info._saveLocalPath;
  const std::string url = GetDownloadURL(info);
  auto callback = std::make_shared<AssetCallbackObject>(std::move(info), requester);
  if (exists)
    _asset_bank->StartReq_Local(type, requester, local, name, key, std::move(callback), prio);
  else
    _asset_bank->StartReq_DL(type, requester, url, name, key, std::move(callback), prio);
}

std::string GameAssetMgr::CharaLocalPath(int32_t chara_id, std::string_view server_file,
                                         bool& is_install) {
  is_install = IsCharaInstalled(chara_id);
  // Keeps what follows the last slash, so "a/b/c.bin" gives "c.bin"; without a slash find_last_of
  // returns npos, npos + 1 wraps to 0 and the whole name is kept.
  const std::string file(server_file.substr(server_file.find_last_of('/') + 1));
  const std::string relative = GetCharaCacheForder(chara_id) + "/" + file;
  return is_install ? CommonConfig::GetLocalInstallFilePath(relative)
                    : CommonConfig::GetDataCacheDirPath() + relative;
}

bool GameAssetMgr::IsEndCache(const std::string& ctrl_key) const {
  auto it = _cacheCtrlKeyDict.find(ctrl_key);
  // A key that was never counted, or whose count was erased, reads as finished.
  return it == _cacheCtrlKeyDict.end() || it->second <= 0;
}

void GameAssetMgr::AddCacheCtrlCnt(const std::string& ctrl_key) {
  ++_cacheCtrlKeyDict[ctrl_key];
}

void GameAssetMgr::DecCacheCtrlCnt(const std::string& ctrl_key) {
  auto it = _cacheCtrlKeyDict.find(ctrl_key);
  if (it == _cacheCtrlKeyDict.end()) return;
  // Erasing at zero keeps the map limited to keys with running downloads: a count of 2 drops to 1
  // and stays, the next call removes the entry, and further calls return above.
  if (--it->second < 1) _cacheCtrlKeyDict.erase(it);
}

bool GameAssetMgr::IsEndLoadAsset(const std::string& ctrl_key) const {
  // Both halves are needed, since disk-only downloads are counted here and not by the bank.
  return IsEndCache(ctrl_key) && _asset_bank->IsCmp_forCategory(ctrl_key);
}

bool GameAssetMgr::IsLoadAsset(std::string_view resource_path) const {
  return _asset_bank->GetAsset(GetAssetType(resource_path), GetAssetName(resource_path)) != nullptr;
}

void GameAssetMgr::ReleaseAsset(const std::string& ctrl_key, bool is_force) {
  _asset_bank->DeleteAsset_forCategory(ctrl_key, is_force);
  // Pruning follows the deletion because the shelf drops the templates of bundles already
  // released.
  _ssp_templates.Prune();
}

void GameAssetMgr::ReleaseAsset_LeftHandMatch(std::string_view ctrl_name_word) {
  _asset_bank->DeleteAsset_forCategoryLeftHandMatch(ctrl_name_word);
  _ssp_templates.Prune();
}

void GameAssetMgr::ReleaeseNoCategoryAsset() {
  _asset_bank->DeleteNoCategoryAsset();
  _ssp_templates.Prune();
}

void GameAssetMgr::ReleaseAll() {
  _asset_bank->DeleteAll();
  _ssp_templates.Prune();
}

void GameAssetMgr::AddLoadedBundle(int32_t asset_type, AssetBundle bundle,
                                   const std::string& ctrl_key) {
  // The name is copied before the bundle is moved into the node. If the bank already has a node of
  // this type and name, that node is kept and the bundle passed in is discarded.
  const std::string name = bundle.name();
  if (!_asset_bank->GetNode(asset_type, name)) {
    auto node = std::make_shared<AssetBank::Node>();
    node->name = name;
    node->asset = std::make_shared<AssetBundle>(std::move(bundle));
    node->status = AssetBank::NODE_STATUS::CMP;
    node->_assetType = asset_type;
    // Starts at zero because the request below, not the adoption, ties the node to the key.
    node->_refCnt = 0;
    _asset_bank->Adopt(node);
  }
  _asset_bank->StartReq_Local(asset_type, nullptr, name, name, ctrl_key, nullptr, 0);
}

std::string AssetLoadKeyController::GenerateAndRelease(const std::string& prefixStr) {
  // The counter is not reset by ReleaseAll, so one controller does not hand out the same number
  // again for a prefix.
  std::string key = prefixStr + "_ALKC_" + std::to_string(_keyCounter);
  ++_keyCounter;
  _loadKeyList.push_back(key);
  CheckNumAndRelease();
  return key;
}

void AssetLoadKeyController::CheckNumAndRelease() {
  // A negative maximum counts as 0; cast directly to size_t it would become huge and nothing would
  // be released. At 0 even the key just generated is released at once.
  const auto capacity = static_cast<size_t>(std::max(_maxKeyNum, 0));
  if (_loadKeyList.size() <= capacity) return;
  // Keys are appended, so the oldest stand in front: with a capacity of 2 and three keys, drop is
  // 1 and the first key goes. The early return above keeps this unsigned subtraction from
  // wrapping.
  const size_t drop = _loadKeyList.size() - capacity;
  auto mgr = GameAssetMgr::GetInstance();
  for (size_t i = 0; i < drop; ++i) mgr->ReleaseAsset(_loadKeyList[i]);
  _loadKeyList.erase(_loadKeyList.begin(), _loadKeyList.begin() + static_cast<long>(drop));
}

void AssetLoadKeyController::ReleaseAll() {
  auto mgr = GameAssetMgr::GetInstance();
  for (const auto& key : _loadKeyList) mgr->ReleaseAsset(key);
  _loadKeyList.clear();
}

}  // namespace GameLib
