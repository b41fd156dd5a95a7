// Small error and write helpers shared by the Files*.cpp files.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

// Helpers shared by the Files*.cpp files; not for use outside them.
namespace engine::Files::detail {

// Puts "<what> <path>: <reason>" into `error` (when given) and gives false.
inline bool Fail(std::string* error, std::string_view what, const std::string& path, int err) {
  if (error) {
    *error = std::string(what) + " " + path + ": " + std::generic_category().message(err);
  }
  return false;
}

inline bool Fail(std::string* error, std::string_view what, const std::string& path,
                 const std::error_code& ec) {
  return Fail(error, what, path, ec.value());
}

// Writes every byte, going on after interrupted writes; false with errno set.
inline bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  const std::uint8_t* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine::Files::detail
