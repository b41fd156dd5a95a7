// The banner pictures of one opening of the notice list, by picture path, held within a byte
// budget of their own: the list keeps them while it is open, outside the data cache's budget.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"

class InformationResourceManager {
 public:
  // Decoded pixels (4 bytes each) the banners of one opening hold at most.
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  // The first sprite stored for a path stays; one whose picture would take the banners past
  // the budget is not kept (logged), and its banner shows none.
  void AddSprite(const std::string& path, std::shared_ptr<engine::Sprite> sprite);
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& path) const;
  std::size_t bytes() const { return _bytes; }

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> _spriteDic;
  std::size_t _bytes = 0;
};
