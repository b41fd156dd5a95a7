#pragma once

// How a kept card grows: rank points (the rarity follows, a risen card takes its new rarity's
// caps), a rarity step above them, experience (to the start of the level cap; the level follows,
// each level reached adding its stamina) and the base costume's trust. Each changes the card's
// record items in place, or gives the reason it cannot and changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver::card {

std::optional<std::string> AddRankExp(std::vector<std::string>& items,
                                      const CharaStore::Growth& growth, int64_t amount);
std::optional<std::string> AddExp(std::vector<std::string>& items, const CharaStore::Growth& growth,
                                  int64_t amount);
std::optional<std::string> AddFavor(std::vector<std::string>& items, int64_t amount);
// A rarity step of a card between TOP_RANK_RARITY and TOP_RARITY (a board's special item): the
// card takes the next rarity and its caps.
std::optional<std::string> RaiseRarity(std::vector<std::string>& items,
                                       const CharaStore::Growth& growth);

}  // namespace devserver::card
