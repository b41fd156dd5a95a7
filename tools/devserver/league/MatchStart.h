#pragma once

// What the stand-in reads of a match's start: the cards of the start answer (each an other
// user's card record "n": owner, card, heroine, captain, rarity, level, experience, pose,
// costume, condition, then shoot, dribble, pass, technic and stamina), their owners, the
// opponent it announces, and the rental player of the deck the start request sends.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"

namespace devserver {

inline constexpr const char* kOwnCards = "my_deck_chara_data_ex_meta_ary";
inline constexpr const char* kOpponentCards = "tgt_deck_chara_data_ex_meta_ary";

struct StartCard {
  int32_t owner_id = 0;
  int32_t man_id = 0;
  int32_t chara_id = 0;
  int32_t rarity = 0;
  int32_t level = 1;
  int64_t exp = 0;
  int32_t pose = 0;
  int32_t costume = 0;
  // Shoot, dribble, pass and technic together.
  int64_t battle_point = 0;
};

// A card record "n" (as the start and rental answers hold them); none when it does not read.
std::optional<StartCard> ReadStartCard(std::string_view record);
// The cards of the start answer's block `key`, in their order; those that do not read are left
// out.
std::vector<StartCard> StartCards(const Dict& start, const char* key);
// The owners of the user's cards in the start answer.
std::set<std::string> OwnerIds(const Dict& start);
// The opponent as the start answer names it: the owner of its cards and its team's name.
Dict StartOpponent(const Dict& start);
// The lender and card id of the rental player in a start request's "deck_data_json" (a slot
// whose owner kind is a rental); none when the deck holds none or does not read.
std::optional<std::pair<int32_t, int32_t>> RentalNode(std::string_view deck_json);

}  // namespace devserver
