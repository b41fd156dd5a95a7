#pragma once

namespace app {

// The boot scene's system reset, run first when its manager is created (at start and on every
// return to the boot scene). The first run of the process also loads the user file and readies
// the crash report, the launch-link reader and the purchase bridge; later runs forget the
// received domains instead. Every run then frees the singletons, the scene switch and the game
// manager and starts the request layer, the user information and the request pool afresh.
class BootReset {
 public:
  BootReset() = delete;

  static void Run();
  // Back to the state at process start, so the next Run is a first one again (tests).
  static void ForgetFirstRun() { _isInit = false; }

 private:
  static inline bool _isInit = false;
};

}  // namespace app
