#include "debug/viewer/DebugCharaDownload.h"

#include <span>

#include "assets/load/GameAssetMgr.h"
#include "assets/write/ResFileWriterOne.h"
#include "assets/write/SoundFileWriter.h"
#include "data/user/UserData.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "foundation/common/Common.h"

namespace {

// The engine's raw GET bound; a developer tool waits as long as the platform would.
constexpr float kFetchTimeoutSeconds = 200.0f;
constexpr std::string_view kDatExtension = ".dat";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// One GET, polled once a frame; `out` holds the outcome once the routine ends.
engine::Routine Fetch(std::string url, engine::HttpResponse& out) {
  engine::HttpClient client;
  engine::HttpTransfer transfer =
      client.Send(engine::HttpRequest::Get(std::move(url)).Timeout(kFetchTimeoutSeconds));
  while (!transfer.isDone()) {
    co_await engine::NextFrame{};
    client.Poll();
  }
  out = transfer.response();
}

}  // namespace

DebugCharaManager::DownloadCls::DownloadCls(engine::Component* runner, int32_t chara_id,
                                            int32_t costume, int32_t pose, std::string file_name)
    : _charaId(chara_id),
      _costume(costume),
      _pose(pose),
      _scenebehaviour(runner),
      _fileName(std::move(file_name)) {}

std::shared_ptr<DebugCharaManager::DownloadCls> DebugCharaManager::DownloadCls::Start(
    engine::Component* runner, int32_t chara_id, int32_t costume, int32_t pose,
    std::string file_name) {
  std::shared_ptr<DownloadCls> self(
      new DownloadCls(runner, chara_id, costume, pose, std::move(file_name)));
  if (!runner || !runner->StartRoutine(downloadMain(self), "DownloadCls"))
    self->Fail("no runner for the download");
  return self;
}

void DebugCharaManager::DownloadCls::Fail(const std::string& why) {
  _errorStr = why;
  engine::LogWarning("DebugCharaManager: " + _fileName + ": " + why);
  _isError = true;
  _isEnd = true;
}

std::shared_ptr<engine::Sprite> DebugCharaManager::DownloadCls::GetResource(
    const std::string& name) const {
  if (!_assetBundle) return nullptr;
  for (const std::shared_ptr<engine::Sprite>& sprite : _assetBundle->sprites())
    if (sprite && sprite->name() == name) return sprite;
  return nullptr;
}

void DebugCharaManager::DownloadCls::Release() {
  if (_assetBundle) _assetBundle->Unload();
  _assetBundle.reset();
}

std::shared_ptr<GameLib::ResFileWriterOne> DebugCharaManager::DownloadCls::MakeCacheWriter() const {
  using GameLib::GameAssetMgr;
  const std::string root = Common::GetDataCacheDirPath();
  if (Contains(_fileName, "voice")) {
    auto writer = std::make_shared<GameLib::CharaSoundFileWriter>();
    writer->_rootDicrectory = root;
    writer->_charaId = _charaId;
    if (Contains(_fileName, "voice1")) {
      writer->_outFolder = GameAssetMgr::GetLocalVoice1Path(_charaId);
      writer->_fileName = GameAssetMgr::GetLocalVoice1ExistFilePath(_charaId);
    } else if (Contains(_fileName, "voice3")) {
      writer->_outFolder = GameAssetMgr::GetLocalVoice3Path(_charaId, _costume);
      writer->_fileName = GameAssetMgr::GetLocalVoice3ExistFilePath(_charaId, _costume);
    } else {
      const int32_t user = UserData::GetUserId();
      writer->_outFolder = GameAssetMgr::GetLocalVoice4Path(_charaId, _costume, user);
      writer->_fileName = GameAssetMgr::GetLocalVoice4ExistFilePath(_charaId, _costume, user);
    }
    return writer;
  }
  if (Contains(_fileName, "icon")) return nullptr;
  auto writer = std::make_shared<GameLib::ResFileWriterOne>();
  writer->_rootDicrectory = root;
  writer->_fileName = _fileName;
  return writer;
}

engine::Routine DebugCharaManager::DownloadCls::downloadMain(std::shared_ptr<DownloadCls> self) {
  using GameLib::GameAssetMgr;
  const bool installed = GameAssetMgr::IsCharaInstalled(self->_charaId);
  const bool voice = Contains(self->_fileName, "voice");
  const bool icon = Contains(self->_fileName, "icon");
  if (installed && voice) {
    // An installed heroine's voices come with the install only.
    self->Fail("voices of an installed heroine are not downloaded");
    co_return;
  }
  std::string asset_name = self->_fileName;
  if (asset_name.ends_with(kDatExtension)) asset_name.resize(asset_name.size() - 4);
  if (GameAssetMgr::GetInstance()->IsLoadAsset(asset_name)) {
    self->_isGameAssetMgrLoaded = true;
    self->_isEnd = true;
    co_return;
  }

  engine::Bytes bytes;
  if (installed && !icon) {
    const std::string path = Common::GetLocalInstallFilePath(self->_fileName);
    std::optional<engine::Bytes> read = path.empty() ? std::nullopt : engine::Files::ReadFile(path);
    if (!read) {
      self->Fail("not in the install folder");
      co_return;
    }
    bytes = std::move(*read);
  } else {
    engine::HttpResponse response;
    engine::Routine fetch = Fetch(Common::GetTargetDataServerURL(self->_fileName), response);
    co_await fetch;
    if (!response.ok()) {
      self->Fail(response.error);
      co_return;
    }
    bytes = std::move(response.body);
  }

  if (!voice) {
    auto bundle = GameLib::AssetBundle::LoadFromMemory(bytes, asset_name);
    if (!bundle) {
      self->Fail("not a bundle");
      co_return;
    }
    self->_assetBundle = std::make_shared<GameLib::AssetBundle>(std::move(*bundle));
  }
  if (installed || !(self->_writer = self->MakeCacheWriter())) {
    self->_isEnd = true;
    co_return;
  }
  // The game's asset manager reads the cached copy later, so the download ends once it is on
  // disk; a write that fails is the writer's to report.
  std::weak_ptr<DownloadCls> weak = self;
  self->_writer->Write(self->_scenebehaviour, std::move(bytes), [weak](bool /*written*/) {
    if (auto download = weak.lock()) download->WriterCallback();
  });
  co_await engine::WaitUntil{[&self] { return self->_isDiskWriteEnd; }};
  self->_isEnd = true;
}

std::shared_ptr<DebugCharaManager::DownloadWebCls> DebugCharaManager::DownloadWebCls::Start(
    engine::Component* runner, std::string url) {
  std::shared_ptr<DownloadWebCls> self(new DownloadWebCls(std::move(url)));
  if (!runner || !runner->StartRoutine(downloadMain(self), "DownloadWebCls")) {
    self->_isError = true;
    self->_isEnd = true;
  }
  return self;
}

engine::Routine DebugCharaManager::DownloadWebCls::downloadMain(
    std::shared_ptr<DownloadWebCls> self) {
  engine::HttpResponse response;
  engine::Routine fetch = Fetch(self->_url, response);
  co_await fetch;
  if (response.ok()) {
    // Bytes that are not a picture leave no texture, which the viewer reports.
    self->_tex = engine::Texture::LoadFromMemory(
        std::span<const std::uint8_t>(response.body.data(), response.body.size()), self->_url);
  } else {
    engine::LogWarning("DebugCharaManager: " + self->_url + ": " + response.error);
    self->_isError = true;
  }
  self->_isEnd = true;
}
