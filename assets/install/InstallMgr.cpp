/*
 * Moves the install between its states: StartInstall leaves NONE for INSTALL, or directly for
 * INSTALL_CMP, and a reset or an error end returns to NONE, from where it can start again.
 */
#include "assets/install/InstallMgr.h"

#include <algorithm>

#include "foundation/common/Common.h"

namespace GameLib {

void InstallMgr::StartInstall() {
  if (_state != NONE) return;
  if (Common::ENABLE_INSTALL || Common::INSTALL_TYPE_CACHE) {
    _state = INSTALL;
    _is_install_first_step = true;
    _is_error_user_wait = false;
    _is_install_first_step_end = false;
    _is_install_second_step_end = false;
    if (gameObject()) StartRoutine(tmp_load_func_step10(), "tmp_load_func_step10");
    return;
  }
  onCmpLoad();
}

void InstallMgr::onLoadReset() {
  _download_file_num = 0;
  _state = NONE;
}

void InstallMgr::onCmpLoad() {
  _is_install_first_step_end = true;
  _is_install_second_step_end = true;
  _state = INSTALL_CMP;
}

void InstallMgr::onLoadErrorEnd() {
  _isInstallError = true;
  _state = NONE;
}

void InstallMgr::SetFileCounts(int32_t total, int32_t done) {
  const std::lock_guard lock(_install_file_lock);
  // The total is raised to 0 first because std::clamp needs ordered bounds; total 3 with done 5
  // gives 3 and 3.
  _download_file_num = std::max(0, total);
  _end_download_file_num = std::clamp(done, 0, _download_file_num);
}

}  // namespace GameLib
