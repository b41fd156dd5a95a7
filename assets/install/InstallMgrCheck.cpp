// The install's first half: the install-information request, the fetch of the server's file
// list, its comparison with the installed list and the existence check, and the end of the
// install once the download is over.

#include <atomic>
#include <memory>

#include "assets/fetch/RetriedFetch.h"
#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "assets/install/InstallText.h"
#include "assets/load/GameAssetMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DesignedWaits.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpRequest2.h"

namespace GameLib {

namespace {

constexpr int32_t kInstalledListReads = 3;
constexpr int32_t kExistChecksPerFrame = 20;

std::string CheckFilePath() {
  return Common::GetLocalFilePath(InstallMgr::INSTALL_CHECK_FILE_NAME);
}

void DeleteReported(const std::string& path) {
  std::string error;
  if (!engine::Files::DeleteFile(path, &error))
    engine::LogError("InstallMgr: cannot delete " + path + ": " + error);
}

}  // namespace

void InstallMgr::StartLoadPHP() {
  _isFinishLoadPHP = false;
  _isGetInstallDataSuccess = false;
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::GetWebServerURL(INSTALL_INFO_PATH));
  request->Field().Set("ui", Value(std::to_string(UserData::GetUserId())));
  request->Field().Set("uu", Value(UserData::GetUUId()));
  request->SetChkTokenFlg(false);
  request->SetLodingPanel(engine::ActiveSceneName() != "downloading", true, true);
  engine::ObjRef<InstallMgr> self = this;
  request->SetCallBack(
      [self](HttpRequest2&) {
        if (self) self->_isFinishLoadPHP = true;
      },
      [self](HttpRequest2& done) {
        if (!self) return;
        self->ApplyInstallInfo(done.GetReturnData());
        self->_isFinishLoadPHP = true;
        self->_isGetInstallDataSuccess = true;
      });
  request->ConnectionWithRequest();
}

engine::Routine InstallMgr::tmp_load_func_step10() {
  const std::string check_file = CheckFilePath();
  if (!_isGetInstallDataSuccess) {
    StartLoadPHP();
    co_await engine::WaitUntil{[this] { return _isFinishLoadPHP; }};
    // The request layer's panel has taken over.
    if (!_isGetInstallDataSuccess) co_return;
  }
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();

  auto record = FileListNoFile::GetInstance();
  if (_installCtrlNo != -1) {
    record->SetInstallCtrlNo(_installCtrlNo);
    if (record->IsForceReinstall()) {
      DeleteReported(Common::GetLocalFilePath(INSTALL_FILE_NAME));
      record->SetForceFileUpdate();
      record->Save();
      record.reset();
      FileListNoFile::Release();
      record = FileListNoFile::GetInstance();
    }
  }
  if (!ApplyCacheValStr()) {
    onLoadErrorEnd();
    co_return;
  }
  record->SetCheckDateInstallFile(TimeManager::GetNowDateTime());
  record->SetFileListNo(ParseWholeNumber<int32_t>(_file_list_cache_val).value_or(0));
  record->CountBootNum();
  if (!engine::Files::MakeDirs(Common::GetInstallDirPath()))
    engine::LogError("InstallMgr: cannot create the install folder " + Common::GetInstallDirPath());
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();

  bool is_first_install = false;
  std::string old_text;
  if (!engine::Files::Exists(Common::GetLocalFilePath(INSTALL_FILE_NAME))) {
    is_first_install = true;
    engine::LogInfo("InstallMgr: first install");
  } else {
    is_first_install = engine::Files::Exists(check_file);
    for (int32_t read = 0; read < kInstalledListReads; ++read) {
      if (read > 0) co_await engine::WaitSeconds{1.0f};
      old_text = ReadLocalInstallFile().value_or("");
      if (!old_text.empty()) break;
    }
  }
  const std::string old_hash = create_hash_from_str(old_text);

  std::string new_text;
  engine::Routine fetch =
      FetchTextRetried(this,
                       Common::AddURLGetQuery(Common::GetTargetDataServerURL(FILE_LIST_NAME),
                                              "cache=" + _file_list_cache_val),
                       _timeout_install, "InstallMgr1", new_text);
  co_await fetch;
  const std::string new_hash = create_hash_from_str(new_text);
  _old_file_list_data.clear();
  if (!old_text.empty()) PaseAddFileListData(_old_file_list_data, old_text);

  // The existence check, a frame at a time for long lists.
  LogFileCheck(std::nullopt);
  int32_t reinstall = 0;
  int32_t tested = 0;
  for (auto& [path, hash] : _old_file_list_data) {
    if (!KeepIfPresent(path, hash)) ++reinstall;
    if (++tested % kExistChecksPerFrame == 0) {
      co_await engine::NextFrame{};
      engine::DesignedWaits::Mark();
    }
  }
  LogFileCheck(reinstall);

  _file_list_data.clear();
  PaseAddFileData(_file_list_data, new_text);
  const bool light_mode = GameAssetMgr::IsLightMode();
  CheckDrawFolder(light_mode);

  if (reinstall == 0 && !_drawLoadFlg && old_hash == new_hash) {
    record->Save();
    record.reset();
    FileListNoFile::Release();
    EndInstallSteps();
    co_return;
  }
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();

  Common::SetDataDownloadTimeOut(_timeout_install);
  _is_install_first_step_end = true;
  if (is_first_install && !engine::Files::Exists(check_file) &&
      !engine::Files::WriteFileAtomic(check_file, std::string_view()))
    engine::LogError("InstallMgr: cannot write " + check_file);
  record->SetInstallNotEnd(true);
  record->Save();
  engine::Routine download = tmp_load_func_step20(is_first_install, light_mode);
  co_await download;

  if (_isInstallEscape) {
    _isInstallCoroutineStop = true;
    co_return;
  }
  record->SetInstallNotEnd(false);
  record->Save();
  record.reset();
  FileListNoFile::Release();
  // Written by the file cache's writer after the passes' lists, during the step's own frame,
  // so no frame waits on the disk; the install ends once it is there.
  auto stored = std::make_shared<std::atomic<bool>>(false);
  const bool queued =
      QueueFileListWrite(new_text, [stored](bool written) { stored->store(written); });
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  if (IsFileListWritePending())
    co_await engine::WaitWhile{[this] { return IsFileListWritePending(); }};
  if (queued && stored->load()) {
    DeleteReported(check_file);
  } else {
    // The files are in place; the next start compares and checks them again.
    engine::LogError("InstallMgr: the installed list was not stored");
  }
  EndInstallSteps();
  engine::LogInfo("OK!!!!!!!!!!!!!!!!!!!!!!!!!!");
  Common::SetDataDownloadTimeOut(_timeout_data);
  co_await engine::NextFrame{};
}

void InstallMgr::EndInstallSteps() {
  _is_install_first_step_end = true;
  _is_install_second_step_end = true;
  _state = INSTALL_CMP;
}

}  // namespace GameLib
