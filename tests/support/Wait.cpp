/*
 * Turns a limit in seconds into a count of polls: 0.5 gives up to 500.
 */
#include "tests/support/Wait.h"

#include "engine/io/Threads.h"

namespace testsupport {

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  const auto pauses = static_cast<long long>(seconds * 1000.0);  // of 1 ms each
  for (long long i = 0; i < pauses; ++i) {
    if (done()) return true;
    engine::SleepMs(1);
  }
  // Catches work finished during the last pause.
  return done();
}

}  // namespace testsupport
