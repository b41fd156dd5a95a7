// The loads that end on disk: heroine voice packs fetched through the data loader and split
// by the file cache, and heroine bundles fetched for the install's cache download and let go
// again once written.

#include <memory>
#include <utility>

#include "assets/cache/FileCache.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/LoadingQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/common/CommonConfig.h"

namespace GameLib {

namespace {

// One disk-only download. Its queue slot is free as soon as it has handed the URL to the data
// loader, which limits these downloads itself; the key counts it until the file is written.
class VoiceLoadingQueueElement : public LoadingQueue::QueueElement,
                                 public std::enable_shared_from_this<VoiceLoadingQueueElement> {
 public:
  VoiceLoadingQueueElement(std::shared_ptr<GameAssetMgr> mgr, GameAssetMgr::AssetLoadInfo info,
                           engine::Component* requester, std::string url)
      : _gameAssetMgr(std::move(mgr)),
        _info(std::move(info)),
        _requester(requester),
        _url(std::move(url)) {}

  bool IsLoadingEnd() const override { return _isLoadingEnd; }
  // shared_from_this throws unless a shared_ptr already owns the element; StartDiskLoad meets this
  // by building it with make_shared.
  engine::Routine OnAction() override { return Run(shared_from_this()); }

  // Counts the key before queueing, so the load weighs on the key from the moment it is requested,
  // not from when the queue reaches it. The count comes down again in onEndLoadImg for a missing
  // pack, or in the continuation given to SaveFileThen once bytes have arrived.
  void StartLoading() {
    _gameAssetMgr->AddCacheCtrlCnt(_info._ctrl_key);
    LoadingQueue::GetInstance()->AddLoadQueue(shared_from_this(), _info._prio, _requester.get());
  }

 private:
  // Static, with the element passed by value: the coroutine frame then owns a share of it, so the
  // element can't go away while Run is suspended. The loader's callback captures a share of its
  // own, because Run doesn't wait for the answer.
  static engine::Routine Run(std::shared_ptr<VoiceLoadingQueueElement> self) {
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::BINARY, self->_url, std::any(),
        [self](bool ok, int32_t, const std::string&, const std::any& data, const std::any&) {
          self->onEndLoadImg(ok, data);
        },
        true, "");
    // This wait has nothing to do with the download: Run finishes after the next frame, whether or
    // not the pack has arrived.
    co_await engine::NextFrame{};
  }

  // A failure leaves the key counted: the data loader's retry panel brings a later success. A
  // set the server has none of ends the load: its lines play silent.
  void onEndLoadImg(bool ok, const std::any& data) {
    // The pointer form of any_cast gives null for any other type instead of throwing, so only a
    // failure that carries NotFound ends the load here. The write-end callback is not called on
    // this path.
    if (!ok && std::any_cast<DataLoaderMgr::NotFound>(&data)) {
      engine::LogWarning("GameAssetMgr: the server has no voice pack " + _url +
                         "; its lines play silent");
      // Released before the callback, so a callback that looks at the key finds this load no
      // longer counted.
      _gameAssetMgr->DecCacheCtrlCnt(_info._ctrl_key);
      _isLoadingEnd = true;
      if (_info._onNotFoundCallback) _info._onNotFoundCallback();
      return;
    }
    if (!ok) return;
    const auto* bytes = std::any_cast<engine::Bytes>(&data);
    if (!bytes) {
      engine::LogError("GameAssetMgr: the voice pack " + _url + " arrived without bytes");
      return;
    }
    // Runs while the bytes are only in memory, before the save below, and is skipped when the
    // requester is gone. The write-end callback has no such check.
    if (_info._onLoadingEndCallback && _requester) _info._onLoadingEndCallback();
    // Copied into locals so that the continuation owns all it uses: the manager, the key and the
    // callback. It must not reach for members, since it holds no share in this element.
    std::shared_ptr<GameAssetMgr> mgr = _gameAssetMgr;
    std::string key = _info._ctrl_key;
    GameAssetMgr::Callback write_end = _info._onWriteEndCallback;
    // The count goes down first and write_end runs second, so the callback already sees the key
    // without this load.
    GameAssetMgr::SaveFileThen(_info, *bytes, _requester.get(), [mgr, key, write_end] {
      mgr->DecCacheCtrlCnt(key);
      if (write_end) write_end();
    });
    _isLoadingEnd = true;
  }

  // A share in the manager, so it stays alive while a download is queued or under way.
  std::shared_ptr<GameAssetMgr> _gameAssetMgr;
  GameAssetMgr::AssetLoadInfo _info;
  engine::ObjRef<engine::Component> _requester;
  std::string _url;
  // Starts true and is never set to false, so IsLoadingEnd never reports this element as busy.
  // Whether the pack is still on its way shows in the key's count, not here.
  bool _isLoadingEnd = true;
};

// The system object the _ToDisk loads run under. The loading queue logs a download that finds
// none; a file already on disk needs none.
engine::Component* SystemRequester() {
  return LoadingQueue::GetInstance()->Runner();
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string comes
// back. "a/b/c" gives "c", and a path that ends in a slash gives an empty name.
std::string FileNameOf(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

// A file that already exists is taken as it is: both callbacks run at once, in the same order as
// for a download, before this call returns. Nothing is queued and the key is not counted, so
// callers must be ready for callbacks that fire inside the call.
void GameAssetMgr::StartDiskLoad(engine::Component* requester, AssetLoadInfo info) {
  if (engine::Files::Exists(info._saveLocalPath)) {
    if (info._onLoadingEndCallback) info._onLoadingEndCallback();
    if (info._onWriteEndCallback) info._onWriteEndCallback();
    return;
  }
  // Built while info is still whole; the next statement hands its contents over to the element.
  std::string url = GetDownloadURL(info);
  auto element = std::make_shared<VoiceLoadingQueueElement>(GetInstance(), std::move(info),
                                                            requester, std::move(url));
  element->StartLoading();
}

// Puts together the request shared by the voice kinds. The server file carries the extension while
// local_name does not, and the caller's callback becomes the write-end one, so it means "on disk"
// and not merely "arrived". No loading-end callback is set.
GameAssetMgr::AssetLoadInfo GameAssetMgr::VoiceInfo(int32_t chara_id, std::string server_file,
                                                    std::string_view local_name,
                                                    const std::string& ctrl_key, Callback callback,
                                                    Callback not_found) {
  AssetLoadInfo info;
  info._cacheVer = CommonConfig::CHARA_CACHE_NO;
  info._fileType = FileCache::CHARA_VOICE;
  info._isUseAssetBank = false;
  info._isInstall = IsCharaInstalled(chara_id);
  const std::string relative = GetCharaCacheForder(chara_id) + "/" + std::string(local_name);
  // An installed heroine's packs go to the install folder, others to the data cache. The cache
  // path is plain concatenation: no separator is added between the folder and the relative path.
  info._saveLocalPath = info._isInstall ? CommonConfig::GetLocalInstallFilePath(relative)
                                        : CommonConfig::GetDataCacheDirPath() + relative;
  // This copy has to come before the move on the next line, which empties server_file.
  info._assetName = server_file;
  info._serverPath = std::move(server_file);
  info._ctrl_key = ctrl_key;
  info._onWriteEndCallback = std::move(callback);
  info._onNotFoundCallback = std::move(not_found);
  return info;
}

// The requester is ignored in this and the next three methods: the _ToDisk forms run the load
// under the queue's runner, so it isn't tied to the object that asked. The extension and not_found
// are left to their defaults.
void GameAssetMgr::StartLoadAsset_CharaVoice(engine::Component* /*requester*/, int32_t chara_id,
                                             int32_t type, const std::string& ctrl_key,
                                             Callback callback) {
  StartLoadAsset_CharaVoice_ToDisk(chara_id, type, ctrl_key, std::move(callback));
}
void GameAssetMgr::StartLoadAsset_CharaVoice3(engine::Component* /*requester*/, int32_t chara_id,
                                              int32_t costume, const std::string& ctrl_key,
                                              Callback callback) {
  StartLoadAsset_CharaVoice3_ToDisk(chara_id, costume, ctrl_key, std::move(callback));
}
void GameAssetMgr::StartLoadAsset_CharaVoice4(engine::Component* /*requester*/, int32_t chara_id,
                                              int32_t costume, int32_t user_id,
                                              const std::string& ctrl_key, Callback callback) {
  StartLoadAsset_CharaVoice4_ToDisk(chara_id, costume, user_id, ctrl_key, std::move(callback));
}
void GameAssetMgr::StartLoadAsset_CharaVoice5(engine::Component* /*requester*/, int32_t chara_id,
                                              int32_t user_id, const std::string& ctrl_key,
                                              Callback callback) {
  StartLoadAsset_CharaVoice5_ToDisk(chara_id, user_id, ctrl_key, std::move(callback));
}

// The type plays no part: the server path is always built with 1 and the local name is always
// chara_voice1, so requests of different types for one heroine mean the same file.
void GameAssetMgr::StartLoadAsset_CharaVoice_ToDisk(int32_t chara_id, int32_t /*type*/,
                                                    const std::string& ctrl_key, Callback callback,
                                                    std::string_view extension,
                                                    Callback not_found) {
  // A negative id ends the call silently: neither callback runs, so a caller that waits for one
  // gets no answer.
  if (chara_id < 0) return;
  StartLoadAsset(SystemRequester(),
                 VoiceInfo(chara_id, GetPath_chara_voice(chara_id, 1) + std::string(extension),
                           "chara_voice1", ctrl_key, std::move(callback), std::move(not_found)));
}

void GameAssetMgr::StartLoadAsset_CharaVoice3_ToDisk(int32_t chara_id, int32_t costume,
                                                     const std::string& ctrl_key, Callback callback,
                                                     std::string_view extension,
                                                     Callback not_found) {
  if (chara_id < 0) return;
  // Kept without the extension because it serves twice. With a server path "a/b/c" and the
  // extension ".x", the request asks for "a/b/c.x" and the local name is "c".
  const std::string server = GetPath_chara_voice3(chara_id, costume);
  StartLoadAsset(SystemRequester(),
                 VoiceInfo(chara_id, server + std::string(extension), FileNameOf(server), ctrl_key,
                           std::move(callback), std::move(not_found)));
}

void GameAssetMgr::StartLoadAsset_CharaVoice4_ToDisk(int32_t chara_id, int32_t costume,
                                                     int32_t user_id, const std::string& ctrl_key,
                                                     Callback callback, std::string_view extension,
                                                     Callback not_found) {
  if (chara_id < 0) return;
  // The user id goes into the server path, and the local name is that path's last part, so packs
  // of different users stay apart on disk only as far as that part differs.
  const std::string server = GetPath_chara_voice4(chara_id, costume, user_id);
  StartLoadAsset(SystemRequester(),
                 VoiceInfo(chara_id, server + std::string(extension), FileNameOf(server), ctrl_key,
                           std::move(callback), std::move(not_found)));
}

void GameAssetMgr::StartLoadAsset_CharaVoice5_ToDisk(int32_t chara_id, int32_t user_id,
                                                     const std::string& ctrl_key, Callback callback,
                                                     std::string_view extension,
                                                     Callback not_found) {
  if (chara_id < 0) return;
  const std::string server = GetPath_chara_voice5(chara_id, user_id);
  StartLoadAsset(SystemRequester(),
                 VoiceInfo(chara_id, server + std::string(extension), FileNameOf(server), ctrl_key,
                           std::move(callback), std::move(not_found)));
}

// Wraps the caller's callback so that the bundle leaves the bank after it. The callback runs first
// and can still use the bundle; then just this one bundle is deleted under ctrl_key, not the whole
// category. The weak pointer keeps a pending write from holding the bank alive, and a bank that is
// gone needs no deletion.
GameAssetMgr::Callback GameAssetMgr::DropAfterWrite(const std::string& ctrl_key,
                                                    std::string bank_name, Callback a_callback) {
  std::weak_ptr<AssetBank> bank = _asset_bank;
  return [bank, ctrl_key, bank_name = std::move(bank_name), a_callback = std::move(a_callback)] {
    if (a_callback) a_callback();
    if (auto held = bank.lock()) held->DeleteOneAssetBelongCategory(ctrl_key, bank_name);
  };
}

// The name given to DropAfterWrite must be the one StartLoadAsset_Chara_Sub uses as bank name, so
// both call GetPath_chara with the same arguments. If they differed, the deletion would miss the
// bundle and leave it in memory. The cut-in and league forms below keep the same pairing.
void GameAssetMgr::StartLoadAsset_Chara_ToDisk(int32_t chara_id, int32_t pose, int32_t costume,
                                               const std::string& ctrl_key, Callback a_callback,
                                               Callback not_found) {
  StartLoadAsset_Chara_Sub(
      SystemRequester(), chara_id, pose, costume, ctrl_key,
      DropAfterWrite(ctrl_key, GetPath_chara(chara_id, pose, costume), std::move(a_callback)), {},
      std::move(not_found));
}

void GameAssetMgr::StartLoadAsset_CharaCutin_ToDisk(int32_t chara_id, int32_t pose, int32_t costume,
                                                    const std::string& ctrl_key,
                                                    Callback a_callback, Callback not_found) {
  StartLoadAsset_CharaCutin_Sub(
      SystemRequester(), chara_id, pose, costume, ctrl_key,
      DropAfterWrite(ctrl_key, GetPath_chara_cutin(chara_id, pose, costume), std::move(a_callback)),
      {}, std::move(not_found));
}

void GameAssetMgr::StartLoadAsset_CharaLeague_ToDisk(int32_t chara_id, const std::string& ctrl_key,
                                                     Callback a_callback, Callback not_found) {
  StartLoadAsset_CharaLeague_Sub(
      SystemRequester(), chara_id, ctrl_key,
      DropAfterWrite(ctrl_key, GetPath_chara_league(chara_id), std::move(a_callback)), {},
      std::move(not_found));
}

}  // namespace GameLib
