// The character viewer's own downloads: one file of a heroine costume, fetched and opened as a
// bundle (and, for heroines outside the install, also written to the data cache as the game
// writes it), and one plain web picture. Each runs as a step routine on the viewer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "debug/viewer/DebugCharaManager.h"
#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace GameLib {
class ResFileWriterOne;
}

class DebugCharaManager::DownloadCls {
 public:
  // Makes the download and starts it at once on `runner`.
  static std::shared_ptr<DownloadCls> Start(engine::Component* runner, int32_t chara_id,
                                            int32_t costume, int32_t pose, std::string file_name);

  bool IsDownloadEnd() const { return _isEnd; }
  bool IsError() const { return _isError; }
  bool IsGameAssetMgrLoaded() const { return _isGameAssetMgrLoaded; }
  // The named picture of the fetched bundle; null without a bundle or such a picture.
  std::shared_ptr<engine::Sprite> GetResource(const std::string& name) const;
  // Unloads the bundle with everything loaded from it.
  void Release();
  void WriterCallback() { _isDiskWriteEnd = true; }

 private:
  DownloadCls(engine::Component* runner, int32_t chara_id, int32_t costume, int32_t pose,
              std::string file_name);
  static engine::Routine downloadMain(std::shared_ptr<DownloadCls> self);
  void Fail(const std::string& why);
  // The writer the fetched bytes of a heroine outside the install go through; null for an icon.
  std::shared_ptr<GameLib::ResFileWriterOne> MakeCacheWriter() const;

  int32_t _charaId;
  int32_t _costume;
  int32_t _pose;
  engine::Component* _scenebehaviour;
  std::string _fileName;
  std::string _errorStr;
  bool _isError = false;
  bool _isEnd = false;
  bool _isGameAssetMgrLoaded = false;
  bool _isDiskWriteEnd = false;
  std::shared_ptr<GameLib::AssetBundle> _assetBundle;
  std::shared_ptr<GameLib::ResFileWriterOne> _writer;
};

class DebugCharaManager::DownloadWebCls {
 public:
  static std::shared_ptr<DownloadWebCls> Start(engine::Component* runner, std::string url);

  bool IsDownloadEnd() const { return _isEnd; }
  bool IsError() const { return _isError; }
  const std::shared_ptr<engine::Texture>& GetTexture() const { return _tex; }
  void Release() { _tex.reset(); }

 private:
  DownloadWebCls(std::string url) : _url(std::move(url)) {}
  static engine::Routine downloadMain(std::shared_ptr<DownloadWebCls> self);

  std::string _url;
  bool _isError = false;
  bool _isEnd = false;
  std::shared_ptr<engine::Texture> _tex;
};
