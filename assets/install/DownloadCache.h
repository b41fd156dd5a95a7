#pragma once

// The install's heroine-cache downloads: each class asks the asset manager to put one heroine
// picture or voice pack on disk under a control key and reports the listed name once it is
// there, or once the server turned out to have none. The asset manager owns their other
// errors and calls back exactly once.

#include <cstdint>
#include <string>

#include "assets/load/GameAssetMgr.h"

namespace GameLib {

struct HeroineCacheName;

// What one heroine-cache download reports: the listed name once written, or once missing.
struct DownloadCacheCallbacks {
  GameAssetMgr::DownloadCallback written;
  GameAssetMgr::DownloadCallback missing;
};

// The names every heroine-cache download keeps.
class DownloadCacheBase {
 public:
  std::string _fileName;      // the path without its "C#" prefix
  std::string _fileListName;  // the path as listed

 protected:
  // Stores the names; the returned write-end callback hands _fileListName to `callbacks.written`.
  GameAssetMgr::Callback Begin(std::string fileName, std::string fileListName,
                               const DownloadCacheCallbacks& callbacks);
  // The not-found callback handing _fileListName to `callbacks.missing`.
  GameAssetMgr::Callback Missing(const DownloadCacheCallbacks& callbacks) const;
};

class DownloadCacheTatie : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id, int32_t pose,
                int32_t costume, const std::string& ctrl_key,
                const DownloadCacheCallbacks& callbacks);
};

class DownloadCacheCutin : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id, int32_t pose,
                int32_t costume, const std::string& ctrl_key,
                const DownloadCacheCallbacks& callbacks);
};

class DownloadCacheVoice1 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id,
                const std::string& ctrl_key, const DownloadCacheCallbacks& callbacks);
};

class DownloadCacheVoice3 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id, int32_t costume,
                const std::string& ctrl_key, const DownloadCacheCallbacks& callbacks);
};

class DownloadCacheVoice4 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id, int32_t costume,
                const std::string& ctrl_key, const DownloadCacheCallbacks& callbacks);
};

class DownloadCacheVoice5 : public DownloadCacheBase {
 public:
  void Download(std::string fileName, std::string fileListName, int32_t chara_id,
                const std::string& ctrl_key, const DownloadCacheCallbacks& callbacks);
};

// Starts the download of the name's kind.
void StartDownloadCache(const HeroineCacheName& name, std::string fileName,
                        std::string fileListName, const std::string& ctrl_key,
                        const DownloadCacheCallbacks& callbacks);

}  // namespace GameLib
