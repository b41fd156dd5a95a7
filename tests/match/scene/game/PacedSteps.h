#pragma once

// Steps a harness as fast as it goes, except while a game-server request is out: then one
// frame per frame time of real time, as the program steps. The harness clock runs far ahead of
// real time, so without this a loopback answer could outlast a request's time-out that the
// program would never reach (a match save allows 5 seconds).

#include <chrono>
#include <functional>

#include "net/request/HttpRequest2.h"
#include "tests/support/Harness.h"

namespace testsupport {

inline bool StepUntilPaced(Harness& h, const std::function<bool()>& done,
                           double seconds = kRealtimeLimitSeconds) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 30);
  auto last = Clock::now() - kFrame;
  return WaitUntil(
      [&] {
        if (done()) return true;
        if (HttpRequest2::IsExec() && Clock::now() - last < kFrame) return false;
        last = Clock::now();
        h.Step(1);
        return false;
      },
      seconds);
}

}  // namespace testsupport
