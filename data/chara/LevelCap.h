#pragma once

// The level cap of a card by its rarity: a fixed table the game server applies too (the
// stand-in server in tools/devserver includes it), so header-only.

#include <array>
#include <cstdint>

namespace StdChara {

// Rarity 2 (rookie) to 14; any other rarity is capped at level 1.
inline constexpr int32_t kFirstCappedRarity = 2;
inline constexpr std::array<int32_t, 13> kLevelCapFromRookie = {20, 30, 40, 50, 60, 70, 71,
                                                                72, 73, 74, 75, 77, 80};

constexpr int32_t LevelCapOfRarity(int32_t rarity) {
  const int32_t offset = rarity - kFirstCappedRarity;
  if (offset < 0 || offset >= static_cast<int32_t>(kLevelCapFromRookie.size())) return 1;
  return kLevelCapFromRookie[static_cast<std::size_t>(offset)];
}

}  // namespace StdChara
