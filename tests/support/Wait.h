#pragma once

#include <functional>

namespace testsupport {

// How long a test waits for work on other threads before it counts as failed. It only bounds
// a broken run: a passing run never comes near it, even on a busy machine.
inline constexpr double kRealtimeLimitSeconds = 60.0;

// Polls done() with a pause of 1 ms between polls until it holds; false after `seconds` worth
// of pauses. The limit counts pauses, not the clock: on a busy machine every pause lasts longer
// and the limit stretches with it, so a starved process is not failed for waiting.
bool WaitUntil(const std::function<bool()>& done, double seconds = kRealtimeLimitSeconds);

}  // namespace testsupport
