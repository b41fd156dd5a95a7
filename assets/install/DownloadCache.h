#pragma once

// The install's heroine-cache downloads: each class asks the asset manager to put one heroine
// picture or voice pack on disk under a control key and reports the listed name once it is
// there. The asset manager owns their errors and calls back exactly once.

#include <cstdint>
#include <string>

#include "assets/load/GameAssetMgr.h"

namespace engine {
class Component;
}

namespace GameLib {

struct HeroineCacheName;

// The names every heroine-cache download keeps.
class DownloadCacheBase {
 public:
  std::string _fileName;      // the path without its "C#" prefix
  std::string _fileListName;  // the path as listed

 protected:
  // Stores the names; the returned write-end callback hands _fileListName to `callback`.
  GameAssetMgr::Callback Begin(std::string fileName, std::string fileListName,
                               GameAssetMgr::DownloadCallback callback);
};

class DownloadCacheTatie : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id, int32_t pose,
                int32_t costume, const std::string& ctrl_key,
                GameAssetMgr::DownloadCallback callback);
};

class DownloadCacheCutin : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id, int32_t pose,
                int32_t costume, const std::string& ctrl_key,
                GameAssetMgr::DownloadCallback callback);
};

class DownloadCacheVoice1 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, engine::Component* sys,
                int32_t chara_id, const std::string& ctrl_key,
                GameAssetMgr::DownloadCallback callback);
};

class DownloadCacheVoice3 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, engine::Component* sys,
                int32_t chara_id, int32_t costume, const std::string& ctrl_key,
                GameAssetMgr::DownloadCallback callback);
};

class DownloadCacheVoice4 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, engine::Component* sys,
                int32_t chara_id, int32_t costume, const std::string& ctrl_key,
                GameAssetMgr::DownloadCallback callback);
};

class DownloadCacheVoice5 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, engine::Component* sys,
                int32_t chara_id, const std::string& ctrl_key,
                GameAssetMgr::DownloadCallback callback);
};

// Starts the download of the name's kind; `sys` is the system object the voice loads name as
// their requester.
void StartDownloadCache(const HeroineCacheName& name, std::string fileName,
                        std::string fileListName, engine::Component* sys,
                        const std::string& ctrl_key, GameAssetMgr::DownloadCallback callback);

}  // namespace GameLib
