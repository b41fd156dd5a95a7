#include "assets/install/InstallMgr.h"

#include <algorithm>

namespace GameLib {

void InstallMgr::StartInstall() {
  if (_state != STATE_IDLE) return;
  _state = _install_enabled ? STATE_INSTALLING : STATE_END;
}

void InstallMgr::SetFileCounts(int32_t total, int32_t done) {
  _download_file_num = std::max(0, total);
  _end_download_file_num = std::clamp(done, 0, _download_file_num);
}

}  // namespace GameLib
