#pragma once

// The stand-in server's clock: Unix seconds, the system clock unless a test sets its own; and
// the compact seconds the game's records carry (seconds since the game's epoch).

#include <chrono>
#include <cstdint>
#include <functional>

namespace devserver {

using Clock = std::function<int64_t()>;

inline int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Unix seconds of compact second 0.
inline constexpr int64_t kCompactEpoch = 1420038000;

inline int64_t ToCompact(int64_t unix_seconds) {
  return unix_seconds - kCompactEpoch;
}

}  // namespace devserver
