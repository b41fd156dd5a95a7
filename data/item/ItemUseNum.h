#pragma once

// How many of a growth item may be used on one player card.

#include <cstdint>

namespace StdChara {
class CharaDataEx;
}

namespace ItemManager {

class ItemData;

// The uses the card can take of the row's category, at most the held count (-1: the user's
// count from UserItemHolder), never below 0. Categories that divide by the row's effect
// (favour, rank, experience) give 0 for an effect of 0 or less; categories without a rule 0.
int32_t GetUseNum(const ItemData& item, const StdChara::CharaDataEx& card, int32_t held);

}  // namespace ItemManager
