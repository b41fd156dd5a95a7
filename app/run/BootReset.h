#pragma once

#include <string>

namespace app {

// The boot scene's system reset, run first when its manager is created (at start and on every
// return to the boot scene). A later run first lets go of the sounds, the loaded assets, the
// received domains and the file cache of the earlier one; the first run of the process loads
// the user file and readies the crash report, the launch-link reader and the purchase bridge
// instead. Every run then frees the singletons, the scene switch and the game manager and
// brings up the asset manager, the audio manager, the request layer, the data cache stamp, the
// user information, the delayed-picture loader, the file cache and the request pool afresh.
// The advertising id read at the first boot is handed to each new game manager.
class BootReset {
 public:
  BootReset() = delete;

  // True when this was the first run of the process.
  static bool Run();
  // Back to the state at process start, so the next Run is a first one again (tests).
  static void ForgetFirstRun() {
    _isInit = false;
    _adverId.clear();
  }
  // The advertising id the device information gave; kept across resets.
  static void SetAdverId(std::string adver_id);

 private:
  static inline bool _isInit = false;
  static inline std::string _adverId;
};

}  // namespace app
