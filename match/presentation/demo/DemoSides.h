// Checked access to a demo side's players: an index from a command file is never trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace LeagueGame2 {

class Chara;

// The player at `index`, or null when the index lies outside the side or the entry is empty.
inline Chara* DemoSideEntry(const std::vector<Chara*>& side, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= side.size()) return nullptr;
  return side[static_cast<std::size_t>(index)];
}

}  // namespace LeagueGame2
