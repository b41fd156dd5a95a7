// The heroine-cache downloads of the install, each one call of the asset manager's loads to
// disk with a write-end callback and a not-found callback that report the listed name.

#include "assets/install/DownloadCache.h"

#include <utility>

#include "assets/install/HeroineCacheName.h"

namespace GameLib {

namespace {

// The voice loads are told to fetch for every user.
constexpr int32_t ANY_USER = -1;
// A voice1 name yields no costume, so the second argument of its load is this fixed number.
constexpr int32_t VOICE_SET_1 = 1;

// Turns a callback that takes a name into one without arguments. The closure owns its copies of
// the name and the callback, so it still works when the load ends after the downloader object and
// the caller's callbacks struct are gone.
GameAssetMgr::Callback Report(std::string listed, GameAssetMgr::DownloadCallback callback) {
  return [listed = std::move(listed), callback = std::move(callback)] {
    // A caller may leave either callback unset; that outcome is then simply not reported.
    if (callback) callback(listed);
  };
}

}  // namespace

// Has to run before Missing, which reads the _fileListName stored here.
GameAssetMgr::Callback DownloadCacheBase::Begin(std::string fileName, std::string fileListName,
                                                const DownloadCacheCallbacks& callbacks) {
  _fileName = std::move(fileName);
  _fileListName = std::move(fileListName);
  // Reads the member, not the parameter, which was emptied by the move above; the member is copied
  // and stays filled for Missing.
  return Report(_fileListName, callbacks.written);
}

// Captures the listed name as it is at the time of the call, so a later Begin on the same object
// does not change a callback already handed out.
GameAssetMgr::Callback DownloadCacheBase::Missing(const DownloadCacheCallbacks& callbacks) const {
  return Report(_fileListName, callbacks.missing);
}

void DownloadCacheTatie::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                  int32_t pose, int32_t costume, const std::string& ctrl_key,
                                  const DownloadCacheCallbacks& callbacks) {
  // A statement of its own, because C++ leaves the evaluation order of function arguments open:
  // with Begin inside the argument list, Missing could run first and capture an empty name.
  auto written = Begin(std::move(fileName), std::move(fileListName), callbacks);
  GameAssetMgr::GetInstance()->StartLoadAsset_Chara_ToDisk(chara_id, pose, costume, ctrl_key,
                                                           std::move(written), Missing(callbacks));
}

void DownloadCacheCutin::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                  int32_t pose, int32_t costume, const std::string& ctrl_key,
                                  const DownloadCacheCallbacks& callbacks) {
  auto written = Begin(std::move(fileName), std::move(fileListName), callbacks);
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaCutin_ToDisk(
      chara_id, pose, costume, ctrl_key, std::move(written), Missing(callbacks));
}

void DownloadCacheVoice1::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                   const std::string& ctrl_key,
                                   const DownloadCacheCallbacks& callbacks) {
  auto written = Begin(std::move(fileName), std::move(fileListName), callbacks);
  // The voice loads take one more argument between the two callbacks than the picture loads do.
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice_ToDisk(
      chara_id, VOICE_SET_1, ctrl_key, std::move(written), "", Missing(callbacks));
}

void DownloadCacheVoice3::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                   int32_t costume, const std::string& ctrl_key,
                                   const DownloadCacheCallbacks& callbacks) {
  auto written = Begin(std::move(fileName), std::move(fileListName), callbacks);
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice3_ToDisk(
      chara_id, costume, ctrl_key, std::move(written), "", Missing(callbacks));
}

void DownloadCacheVoice4::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                   int32_t costume, const std::string& ctrl_key,
                                   const DownloadCacheCallbacks& callbacks) {
  auto written = Begin(std::move(fileName), std::move(fileListName), callbacks);
  // Costume comes before the user, and both are int32_t, so swapping them would still compile.
  // Heroine 1001 in costume 2 is passed as 1001, 2, -1.
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice4_ToDisk(
      chara_id, costume, ANY_USER, ctrl_key, std::move(written), "", Missing(callbacks));
}

void DownloadCacheVoice5::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                   const std::string& ctrl_key,
                                   const DownloadCacheCallbacks& callbacks) {
  auto written = Begin(std::move(fileName), std::move(fileListName), callbacks);
  // The second argument is the user here, where the voice3 load has the costume.
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice5_ToDisk(
      chara_id, ANY_USER, ctrl_key, std::move(written), "", Missing(callbacks));
}

// Expects a name whose kind and ids are already filled in, as ParseHeroineCacheName does. Each
// downloader is a temporary that dies at the end of its statement, which works because the
// callbacks hold copies and no pointer to it.
void StartDownloadCache(const HeroineCacheName& name, std::string fileName,
                        std::string fileListName, const std::string& ctrl_key,
                        const DownloadCacheCallbacks& callbacks) {
  using Kind = HeroineCacheName::Kind;
  // Each of the six kinds has its case and there is no default, so compilers that check enum
  // switches can point out a newly added kind. A value outside the enum would start no load and
  // call neither callback.
  switch (name.kind) {
    case Kind::TATIE:
      DownloadCacheTatie().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                    name.pose, name.costume, ctrl_key, callbacks);
      return;
    case Kind::CUTIN:
      DownloadCacheCutin().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                    name.pose, name.costume, ctrl_key, callbacks);
      return;
    case Kind::VOICE1:
      DownloadCacheVoice1().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                     ctrl_key, callbacks);
      return;
    // ParseVoice fills the costume for voice3 and voice4 alone; for voice1 and voice5 it stays 0
    // and is not passed on.
    case Kind::VOICE3:
      DownloadCacheVoice3().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                     name.costume, ctrl_key, callbacks);
      return;
    case Kind::VOICE4:
      DownloadCacheVoice4().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                     name.costume, ctrl_key, callbacks);
      return;
    case Kind::VOICE5:
      DownloadCacheVoice5().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                     ctrl_key, callbacks);
      return;
  }
}

}  // namespace GameLib
