// The heroine-cache downloads of the install, each one call of the asset manager's loads to
// disk with a write-end callback that reports the listed name.

#include "assets/install/DownloadCache.h"

#include <utility>

#include "assets/install/HeroineCacheName.h"

namespace GameLib {

namespace {

// The voice loads are told to fetch for every user.
constexpr int32_t ANY_USER = -1;
constexpr int32_t VOICE_SET_1 = 1;

}  // namespace

GameAssetMgr::Callback DownloadCacheBase::Begin(std::string fileName, std::string fileListName,
                                                GameAssetMgr::DownloadCallback callback) {
  _fileName = std::move(fileName);
  _fileListName = std::move(fileListName);
  return [listed = _fileListName, callback = std::move(callback)] {
    if (callback) callback(listed);
  };
}

void DownloadCacheTatie::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                  int32_t pose, int32_t costume, const std::string& ctrl_key,
                                  GameAssetMgr::DownloadCallback callback) {
  GameAssetMgr::GetInstance()->StartLoadAsset_Chara_ToDisk(
      chara_id, pose, costume, ctrl_key,
      Begin(std::move(fileName), std::move(fileListName), std::move(callback)));
}

void DownloadCacheCutin::Download(std::string fileName, std::string fileListName, int32_t chara_id,
                                  int32_t pose, int32_t costume, const std::string& ctrl_key,
                                  GameAssetMgr::DownloadCallback callback) {
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaCutin_ToDisk(
      chara_id, pose, costume, ctrl_key,
      Begin(std::move(fileName), std::move(fileListName), std::move(callback)));
}

void DownloadCacheVoice1::Download(std::string fileName, std::string fileListName,
                                   engine::Component* sys, int32_t chara_id,
                                   const std::string& ctrl_key,
                                   GameAssetMgr::DownloadCallback callback) {
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice(
      sys, chara_id, VOICE_SET_1, ctrl_key,
      Begin(std::move(fileName), std::move(fileListName), std::move(callback)));
}

void DownloadCacheVoice3::Download(std::string fileName, std::string fileListName,
                                   engine::Component* sys, int32_t chara_id, int32_t costume,
                                   const std::string& ctrl_key,
                                   GameAssetMgr::DownloadCallback callback) {
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice3(
      sys, chara_id, costume, ctrl_key,
      Begin(std::move(fileName), std::move(fileListName), std::move(callback)));
}

void DownloadCacheVoice4::Download(std::string fileName, std::string fileListName,
                                   engine::Component* sys, int32_t chara_id, int32_t costume,
                                   const std::string& ctrl_key,
                                   GameAssetMgr::DownloadCallback callback) {
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice4(
      sys, chara_id, costume, ANY_USER, ctrl_key,
      Begin(std::move(fileName), std::move(fileListName), std::move(callback)));
}

void DownloadCacheVoice5::Download(std::string fileName, std::string fileListName,
                                   engine::Component* sys, int32_t chara_id,
                                   const std::string& ctrl_key,
                                   GameAssetMgr::DownloadCallback callback) {
  GameAssetMgr::GetInstance()->StartLoadAsset_CharaVoice5(
      sys, chara_id, ANY_USER, ctrl_key,
      Begin(std::move(fileName), std::move(fileListName), std::move(callback)));
}

void StartDownloadCache(const HeroineCacheName& name, std::string fileName,
                        std::string fileListName, engine::Component* sys,
                        const std::string& ctrl_key, GameAssetMgr::DownloadCallback callback) {
  using Kind = HeroineCacheName::Kind;
  switch (name.kind) {
    case Kind::TATIE:
      DownloadCacheTatie().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                    name.pose, name.costume, ctrl_key, std::move(callback));
      return;
    case Kind::CUTIN:
      DownloadCacheCutin().Download(std::move(fileName), std::move(fileListName), name.chara_id,
                                    name.pose, name.costume, ctrl_key, std::move(callback));
      return;
    case Kind::VOICE1:
      DownloadCacheVoice1().Download(std::move(fileName), std::move(fileListName), sys,
                                     name.chara_id, ctrl_key, std::move(callback));
      return;
    case Kind::VOICE3:
      DownloadCacheVoice3().Download(std::move(fileName), std::move(fileListName), sys,
                                     name.chara_id, name.costume, ctrl_key, std::move(callback));
      return;
    case Kind::VOICE4:
      DownloadCacheVoice4().Download(std::move(fileName), std::move(fileListName), sys,
                                     name.chara_id, name.costume, ctrl_key, std::move(callback));
      return;
    case Kind::VOICE5:
      DownloadCacheVoice5().Download(std::move(fileName), std::move(fileListName), sys,
                                     name.chara_id, ctrl_key, std::move(callback));
      return;
  }
}

}  // namespace GameLib
