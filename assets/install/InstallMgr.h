#pragma once

// The install of downloadable files as the progress display sees it: the state, the file
// counts and the wait-for-the-player flag after an error. The install run itself (file list,
// downloads, retries) comes with the asset pipeline proper and drives these values.

#include <cstdint>

#include "foundation/singleton/Singleton.h"

namespace GameLib {

class InstallMgr : public Singleton<InstallMgr> {
 public:
  static constexpr int32_t STATE_IDLE = 0;
  static constexpr int32_t STATE_INSTALLING = 1;
  static constexpr int32_t STATE_END = 2;

  // Starts once, from the idle state only; with install disabled it ends at once.
  void StartInstall();
  bool IsEndInstall() const { return _state == STATE_END; }
  int32_t GetState() const { return _state; }

  int32_t GetDownloadFileNum() const { return _download_file_num; }
  int32_t GetEndDownLoadFileNum() const { return _end_download_file_num; }
  bool IsErrorUserWait() const { return _is_error_user_wait; }
  void SetErrorUserWait(bool wait) { _is_error_user_wait = wait; }

  // --- what the install run reports ---
  void SetInstallEnabled(bool enabled) { _install_enabled = enabled; }
  // Counts below 0 are taken as 0; done is kept within the total.
  void SetFileCounts(int32_t total, int32_t done);
  void EndInstall() { _state = STATE_END; }

 private:
  int32_t _state = STATE_IDLE;
  bool _install_enabled = true;
  int32_t _download_file_num = 0;
  int32_t _end_download_file_num = 0;
  bool _is_error_user_wait = false;
};

}  // namespace GameLib
