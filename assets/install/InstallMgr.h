#pragma once

// The install of downloadable files: its state and the flags the download scene and the
// start-up poll, the install information and its request, the install lists and their hash,
// the list check and download selection, the bookkeeping of files in work, and the step
// routines that fetch the list and the files (they run on the manager's own "sys:" object).

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"

namespace GameLib {

// One entry of the server's file list.
struct FileData {
  FileData(std::string hash, int64_t size) : Hash(std::move(hash)), Size(size) {}
  std::string Hash;
  int64_t Size = 0;
};

class InstallMgr : public SingletonSceneBehaviour2<InstallMgr> {
 public:
  // Install state.
  static constexpr int32_t NONE = 0;         // not started, or reset
  static constexpr int32_t INSTALL = 1;      // running
  static constexpr int32_t INSTALL_CMP = 2;  // ended

  static constexpr int32_t RETRY_NUM = 0;
  static constexpr int32_t WORK_FILE_LIMIT = 5;
  static constexpr std::string_view CACHE_LOAD_KEY = "CACHE_LOAD_KEY";

  // Takes the writes the file cache finished since the last frame.
  void Update() override;

  // Starts once, from NONE only; with install disabled it ends at once. The list check runs
  // on this manager's object (a manager without one, in tests, only changes state).
  void StartInstall();
  bool IsInstallStart() const { return _state != NONE; }
  bool IsEndInstall() const { return _state == INSTALL_CMP; }
  bool IsInstallError() const { return _isInstallError; }
  int32_t GetState() const { return _state; }
  bool IsInstallFirstStep() const { return _is_install_first_step; }
  bool IsInstallFirstStepEnd() const { return _is_install_first_step_end; }
  bool IsInstallSecondStepEnd() const { return _is_install_second_step_end; }
  // The next start-up installs again.
  void onLoadReset();
  void onCmpLoad();
  void onLoadErrorEnd();
  // The player left the download; the run stopped on it; the start-up saw the stop.
  bool InstallEscape() const { return _isInstallEscape; }
  void SetInstallEscape(bool value) { _isInstallEscape = value; }
  bool InstallCoroutineStop() const { return _isInstallCoroutineStop; }
  void SetInstallCoroutineStop(bool value) { _isInstallCoroutineStop = value; }
  bool InstallEscapeEnd() const { return _isInstallEscapeEnd; }
  void SetInstallEscapeEnd(bool value) { _isInstallEscapeEnd = value; }

  int32_t GetDownloadFileNum() const { return _download_file_num; }
  int32_t GetEndDownLoadFileNum() const;
  bool IsErrorUserWait() const { return _is_error_user_wait; }
  void SetErrorUserWait(bool wait) { _is_error_user_wait = wait; }

  // --- what the install run reports ---
  // Counts below 0 are taken as 0; done is kept within the total.
  void SetFileCounts(int32_t total, int32_t done);
  void EndInstall() { _state = INSTALL_CMP; }

  // --- install lists (InstallMgrLists.cpp) ---
  static constexpr std::string_view INSTALL_FILE_NAME = "install_file_list";
  static constexpr std::string_view INSTALL_CHECK_FILE_NAME = "install_check_file";
  // Music and effects are installed as ogg, the format the audio manager (above) reads.
  static constexpr std::string_view AUDIO_EXTENSION = ".ogg";

  // A server list: path, hash, size per line; shorter lines and lines whose size is no
  // 64-bit count are left out, and so (logged) are lines whose path would leave the install
  // folder (absolute, a ".." part, a backslash); a later line for a path replaces the earlier
  // one.
  static void PaseAddFileData(std::map<std::string, FileData>& map, std::string_view text);
  // An installed list (or a server list): path and hash per line; later lines replace; paths
  // are refused as above.
  static void PaseAddFileListData(std::map<std::string, std::string>& map, std::string_view text);
  // The plain text of the installed list; none when it is missing or fails its cipher check.
  static std::optional<std::string> ReadLocalInstallFile();
  // The paths of the installed list in line order.
  static std::vector<std::string> GetInstallFileList();
  // Stores the installed list enciphered and atomically; false (logged) when the write fails.
  static bool SaveFileList(std::string_view a_data);
  static bool DeleteFileListText() { return SaveFileList({}); }
  // The install-folder-relative file whose presence proves a listed path installed.
  static std::string GetInstalledFileName(std::string_view local_path);
  // MD5 of the text as ASCII (other characters count as '?'), 32 lower-case hex digits; empty
  // for an empty text.
  static std::string create_hash_from_str(std::string_view str);
  // MD5 of the bytes, 32 lower-case hex digits.
  static std::string create_hash_from_bytes(std::span<const std::uint8_t> bytes);

  // The installed list being built by a running install: one "path,hash" line per file
  // written. Written from the file cache's writer thread, hence the lock.
  void UpdateFileList(std::string_view a_file_path, std::string_view a_hash);
  std::string GetInstallFileText() const;

  // --- install-information request and list check (InstallMgrCheck.cpp) ---
  static constexpr std::string_view INSTALL_INFO_PATH = "web/install/get_install_info_data.php";
  static constexpr std::string_view FILE_LIST_NAME = "file_list.txt";
  // Asks the game server for the install information (fields "ui", "uu").
  void StartLoadPHP();
  bool IsFinishLoadPHP() const { return _isFinishLoadPHP; }
  // Whether a write of the installed list queued for the file cache's writer has not ended.
  bool IsFileListWritePending() const { return _list_writes_queued->load() > 0; }
  bool IsGetInstallDataSuccess() const { return _isGetInstallDataSuccess; }

  // --- install information (InstallMgrInfo.cpp) ---
  // Takes the answer of the install-information request; a missing key keeps its default.
  void ApplyInstallInfo(const Dict& answer);
  // Applies the packed cache numbers; false (logged) when fields 0 to 8 are not all there,
  // since the list and file downloads cannot be addressed without them.
  bool ApplyCacheValStr();
  int32_t GetDataVer() const { return _data_ver; }
  const std::string& GetCacheVal() const { return _data_cache_val; }
  const std::string& GetFileListCacheVal() const { return _file_list_cache_val; }
  const std::string& GetInstallVal() const { return _install_val; }
  int32_t GetTeamsOfServiceVer() const { return _teamsOfServiceVer; }
  int32_t GetInstallCtrlNo() const { return _installCtrlNo; }
  int32_t GetInstallTimeout() const { return _timeout_install; }
  int32_t GetDataTimeout() const { return _timeout_data; }
  // Whether sprite animations take the default shaders: process-wide, on until an install
  // information says otherwise.
  static bool IsUseSspDefaultShader() { return _is_use_ssp_default_shader; }
  // The installs of this client are always of the version-5 web layout.
  static bool IsWeb_Ver500() { return true; }

  // --- list check and selection (InstallMgrSelection.cpp) ---
  // Where a downloaded file goes: its FileCache kind and full local path; none (logged) for a
  // path that would leave the install folder.
  struct SaveFileInfo {
    int32_t _fileType = 0;
    std::string _fullPath;
  };
  static std::optional<SaveFileInfo> GetFileWriterOne(std::string_view path);
  static void RemoveFileList(std::vector<std::string>& list, std::string_view path);

  void SetFileListData(std::map<std::string, FileData> data) { _file_list_data = std::move(data); }
  const std::map<std::string, FileData>& GetFileListData() const { return _file_list_data; }
  // The server hash of a listed path; empty when it is not listed.
  std::string GetFileHash(std::string_view path) const;
  // Why a fetched body is not the listed file: a size other than the listed one, or, where
  // the listed hash is an MD5 digest (32 hex digits), another digest; empty when it is. A path
  // that is not listed is taken as it came.
  std::string CheckFetchedBody(std::string_view listed, std::span<const std::uint8_t> body) const;
  void SetOldFileListData(std::map<std::string, std::string> data) {
    _old_file_list_data = std::move(data);
  }
  const std::map<std::string, std::string>& GetOldFileListData() const {
    return _old_file_list_data;
  }
  // Every installed entry whose file is gone loses its hash so that it is fetched again;
  // "C#" entries are not tested. Returns how many were lost.
  int32_t CheckInstalledFilesExist();
  // One entry of that check: false (hash emptied) when its file is gone.
  static bool KeepIfPresent(const std::string& path, std::string& hash);
  // Whether the uniform folder of the draw mode is missing or lacks a listed file.
  bool CheckDrawFolder(bool light_mode);
  bool IsDrawLoad() const { return _drawLoadFlg; }
  // Picks what to download from the two lists (recording the rest as installed), sums the
  // size and asks for the player's consent when anything was picked.
  void SelectDownloadFiles(bool is_first_install, bool light_mode);
  std::vector<std::string> GetDownloadList() const;
  int64_t GetTotalSize() const { return _total_size; }
  bool IsWaitForConfirm() const { return _waitForConfirm; }
  void SetWaitForConfirm(bool wait) { _waitForConfirm = wait; }

  // --- download bookkeeping, called from the request layer and the file cache's thread ---
  void OnDownloadStart();
  // A file written (recorded as installed) or not (kept for the next pass).
  void OnDownloadWritten(std::string_view path, bool written);
  // A failed or timed-out fetch: kept for the next pass.
  void OnDownloadFailed(std::string_view path);
  // A path that cannot be written where it belongs: dropped, neither recorded nor fetched again.
  void OnDownloadRefused(std::string_view path);
  int32_t GetWorkingFileCount() const;
  int32_t GetLoadErrorFileNum() const;
  // Ends a pass: the failed files become the download list; false when none failed.
  bool TakeErrorListForRetry();

  // The index of installed files, built from the stored list on first use.
  bool IsDownloadFile(std::string_view a_path);
  const std::map<std::string, std::string, std::less<>>& GetDownloadFile();

 private:
  engine::Routine tmp_load_func_step10();
  void EndInstallSteps();
  // The check's opening line (no count) or closing line.
  static void LogFileCheck(std::optional<int32_t> reinstall);

  // --- the download (InstallMgrDownload.cpp) ---
  engine::Routine tmp_load_func_step20(bool isFirstInstall, bool light_mode);
  engine::Routine DownloadPass();
  engine::Routine tmp_wait_work_file_limit();
  // Fetches the target (the listed path without "C#") and writes it; the listed path is what
  // the bookkeeping records.
  void RequestDownloadFile(const std::string& target, const std::string& listed);
  // One fetch of such a file; a body that is not the listed file is fetched once more.
  void FetchInstallFile(const std::string& target, const std::string& listed,
                        const SaveFileInfo& info, bool is_refetch);
  // A heroine picture or voice pack, put on disk by the asset manager under CACHE_LOAD_KEY; a
  // name without heroine id, pose or costume goes to the error list.
  void RequestDownloadCache(const std::string& target, const std::string& listed);
  // The list of files installed so far, queued for the file cache's writer unless a write of
  // it is still queued (the next call writes a newer list).
  void StoreInstallFileText();
  // Queues the list for the writer, which replaces the file atomically; `done` (on the writer's
  // thread) learns whether it reached the disk. False when nothing could be queued.
  bool QueueFileListWrite(std::string_view a_data, std::function<void(bool written)> done = {});

  // Writes ended on the file cache's thread, handed to the main thread (Update), so that a
  // completion never reaches a manager the reset has destroyed.
  struct WriteResults {
    std::mutex lock;
    std::vector<std::pair<std::string, bool>> ended;  // listed path, written
  };
  std::shared_ptr<WriteResults> _write_results = std::make_shared<WriteResults>();
  // Shared with the writer's completion, which may end after this manager.
  std::shared_ptr<std::atomic<int>> _list_writes_queued = std::make_shared<std::atomic<int>>(0);

  bool _isFinishLoadPHP = false;
  bool _isGetInstallDataSuccess = false;
  std::optional<std::map<std::string, std::string, std::less<>>> _download_file;
  mutable std::mutex _install_file_lock;
  std::string _install_file;
  std::vector<std::string> _download_list;
  std::vector<std::string> _error_list;
  int32_t _working_file_cnt = 0;
  int32_t _loadCmpErrorFileNum = 0;

  int32_t _data_ver = 1;
  std::string _data_cache_val = "1";
  std::string _adv_file_cache_val = "0";
  std::string _cache_val_str = "1";
  std::string _file_list_cache_val;
  std::string _install_val;
  int32_t _chara_update_val = 1;
  int32_t _timeout_data = 30;
  int32_t _timeout_install = 60;
  int32_t _installCtrlNo = -1;
  int32_t _teamsOfServiceVer = 1;
  static inline bool _is_use_ssp_default_shader = true;

  std::map<std::string, std::string> _old_file_list_data;
  std::map<std::string, FileData> _file_list_data;
  bool _drawLoadFlg = false;
  int64_t _total_size = 0;
  bool _waitForConfirm = false;
  bool _is_install_first_step = false;

  int32_t _state = NONE;
  bool _is_install_first_step_end = false;
  bool _is_install_second_step_end = false;
  bool _isInstallError = false;
  bool _isInstallEscape = false;
  bool _isInstallCoroutineStop = false;
  bool _isInstallEscapeEnd = false;
  int32_t _download_file_num = 0;
  int32_t _end_download_file_num = 0;
  bool _is_error_user_wait = false;
};

}  // namespace GameLib
