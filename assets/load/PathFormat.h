// printf-style text of numbered asset names and paths ("chara/%04d/%02d%02d"), sized to fit.
#pragma once

#include <cstdio>
#include <string>

namespace GameLib {

template <class... Args>
std::string PathFormat(const char* format, Args... args) {
  const int size = std::snprintf(nullptr, 0, format, args...);
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}

}  // namespace GameLib
