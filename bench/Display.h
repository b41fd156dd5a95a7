// A display for a benchmark that draws in a real window: the session's own (DISPLAY), else a
// virtual one (Xvfb) started for the benchmark and stopped again at the end.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/Spawned.h"

namespace bench {

class Display {
 public:
  Display() {
    if (const char* own = std::getenv("DISPLAY"); own && *own) {
      _name = own;
      return;
    }
    // A run told to draw without a display (the test run's dummy driver) gets none.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
      return;
    // It picks a free display and writes its number to the pipe once it serves.
    std::FILE* in = _xvfb.Start(
        {"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, true);
    char number[32] = {};
    if (in && std::fgets(number, sizeof number, in) && number[0] >= '0' && number[0] <= '9') {
      _name = ":" + std::string(number, std::strcspn(number, "\n"));
      setenv("DISPLAY", _name.c_str(), 1);
    }
    if (in) std::fclose(in);
  }
  ~Display() {
    if (_xvfb.IsRunning()) unsetenv("DISPLAY");
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // ":N", or empty when there is none.
  const std::string& name() const { return _name; }

 private:
  Spawned _xvfb;
  std::string _name;
};

}  // namespace bench
