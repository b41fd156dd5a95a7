#pragma once

// The asset addresses the server answered "not there" during this run, so that each missing
// file is asked for once however many screens show it. The set is bounded (the oldest address
// is forgotten first) and emptied by the install and the cache clearing; a new asset version
// asks anew on its own, as the address carries the version ("?t=..&v=..").

#include <cstddef>
#include <string>
#include <string_view>

namespace GameLib {

class MissingAssets {
 public:
  static constexpr std::size_t MAX_NUM = 4096;

  static void Remember(std::string_view url);
  static bool IsMissing(std::string_view url);
  static void Forget();
  static std::size_t Count();
};

}  // namespace GameLib
