/*
 * Builds a sound pack in memory: two leading integers, one size per file, then all names and all
 * contents, both in the order given.
 */
#pragma once

// Sound packs for tests: the packed layout with the sound packs' " \r\n" name separator.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"

namespace assettest {

// Lowest byte first: 258 becomes 2, 1, 0, 0.
inline void PutInt(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xff);
}

inline engine::Bytes SoundPack(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string names, body, out;
  for (const auto& [name, content] : files) {
    names += name + " \r\n";
    body += content;
  }
  // The count is one above the number of files: "a" with 3 bytes and "b" with 1 give 3, 8, 3, 1.
  PutInt(out, static_cast<int32_t>(files.size() + 1));
  PutInt(out, static_cast<int32_t>(names.size()));
  for (const auto& f : files) PutInt(out, static_cast<int32_t>(f.second.size()));
  out += names + body;
  return engine::Bytes(out.begin(), out.end());
}

}  // namespace assettest
