#pragma once

// The byte counts a resumed download reads from its answer's headers: Content-Length and the
// Content-Range of a partial (206) or unsatisfiable (416) answer.

#include <cstdint>
#include <optional>
#include <string_view>

// A whole decimal count of bytes (no sign, no spaces, fits 64 bits); none otherwise.
std::optional<int64_t> ParseByteCount(std::string_view text);

struct ContentRange {
  int64_t first = 0;
  int64_t total = 0;
};

// "bytes FIRST-LAST/TOTAL" with FIRST <= LAST < TOTAL; none for any other form (an unknown
// total "*" included).
std::optional<ContentRange> ParseContentRange(std::string_view text);

// "bytes */TOTAL", the Content-Range of a 416 answer.
std::optional<int64_t> ParseUnsatisfiedRange(std::string_view text);
