#pragma once

// The plain text download of the install and the cache clearing: no silent retries, and after
// each failure or time-out the standard error panel, whose retry fetches again (its other
// button resets the system).

#include <string>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace GameLib {

// A transfer's time-out in seconds for HttpSimple: 0 or below means none.
inline float DownloadTimeout(int seconds) {
  return seconds > 0 ? static_cast<float>(seconds) : -1.0f;
}

// Opens the standard error panel and ends when the player asks for the retry.
engine::Routine WaitForRetryPanel();

// After a failed transfer: while fewer than the silent retries (none) were made, a second's
// wait; else the error panel until the player asks for the retry, and the count starts again.
engine::Routine WaitBeforeRetry(int& retry);

// Fetches url on host until it arrives; the body goes to text. timeout_seconds 0 or below:
// none. Failures are logged as "<log_name> エラーがありました:" and
// "<log_name> タイムアウトエラーがありました:".
engine::Routine FetchTextRetried(engine::Component* host, std::string url, int timeout_seconds,
                                 std::string log_name, std::string& text);

}  // namespace GameLib
