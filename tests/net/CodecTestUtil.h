#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Log.h"

namespace codectest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// "c3 a1 ..." (spaces optional) to bytes.
inline Bytes Hex(std::string_view hex) {
  Bytes out;
  int high = -1;
  for (const char c : hex) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

inline Bytes RandomBytes(std::mt19937& rng, std::size_t size) {
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

inline std::string RandomAlnum(std::mt19937& rng, std::size_t size) {
  static constexpr std::string_view kChars =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out(size, ' ');
  for (auto& c : out) c = kChars[rng() % kChars.size()];
  return out;
}

// Error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    _id = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Error) return;
      std::lock_guard lock(_mutex);
      _lines.emplace_back(line);
    });
  }
  ~ErrorLog() { engine::RemoveLogHook(_id); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }

 private:
  int _id = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace codectest
