#pragma once

// The match's uniform texture cache as the match sees it: the screen holds the cache and
// installs it (`LeagueGame2::SetUniformCache`); a headless match has none and loads nothing.

#include <string>

namespace LeagueGame2 {

class LeagueUniformCache {
 public:
  virtual ~LeagueUniformCache() = default;
  virtual void AddLoadRequestCharaUniform(const std::string& uniform_id) = 0;
  // Loads every requested uniform in the background.
  virtual void StartLoad() = 0;
  virtual bool IsLoadEnd() const = 0;
  virtual void ReleaseAll() = 0;
};

}  // namespace LeagueGame2
