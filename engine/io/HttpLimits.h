// The bounds on every network transfer: largest body held in memory, connect time-out and
// the low-speed cut-off.
#pragma once

#include <cstdint>
#include <functional>

// Bounds every network transfer of HttpClient keeps, beside a request's own time-out: how
// large an answer held in memory may grow, how long connecting may take, and how long a
// transfer may crawl before it is given up.
namespace engine {

struct HttpLimits {
  // Large enough for the biggest master file; a request may set its own (HttpRequest::MaxBody).
  std::int64_t max_body_bytes = std::int64_t{256} << 20;
  float connect_timeout_seconds = 15.0f;
  // A transfer slower than this many bytes a second for `low_speed_seconds` (whole seconds,
  // at least 1) ends as timed out; waiting for the server's first byte counts as slow.
  std::int64_t low_speed_bytes_per_second = 256;
  int low_speed_seconds = 60;

  // The defaults, overridden by "PITCH_HTTP_MAX_BODY_BYTES", "PITCH_HTTP_CONNECT_TIMEOUT"
  // (seconds) and "PITCH_HTTP_LOW_SPEED_TIME" (seconds) where set; a value that is not a
  // positive number is logged and ignored. `lookup` reads a variable (null when unset).
  using Lookup = std::function<const char*(const char* name)>;
  static HttpLimits FromEnvironment(const Lookup& lookup);
  static HttpLimits FromEnvironment();
};

}  // namespace engine
