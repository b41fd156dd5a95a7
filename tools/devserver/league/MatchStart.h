#pragma once

// What the stand-in reads of a match's start: the cards of the start answer (each an other
// user's card record "n": owner, card, heroine, captain, rarity, level, experience, pose,
// costume, condition, then shoot, dribble, pass, technic and stamina), their owners, the
// opponent it announces, the slots of the deck the start request sends and the user's side
// built from them.

#include <cstdint>
#include <functional>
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

// One slot of a deck a match is played with.
struct DeckSlot {
  int32_t man_id = -1;
  int32_t owner_id = 0;
  // 0 the user's own card, 1 a user's rental, 2 a club's, 3 a club's rental.
  int32_t owner_kind = 0;
  bool IsEmpty() const { return man_id < 0; }
  bool IsRental() const { return owner_kind == 1 || owner_kind == 3; }
};
// The slots of a start request's "deck_data_json" in their order (the starters, then the
// bench); none when it does not read.
std::optional<std::vector<DeckSlot>> DeckSlots(std::string_view deck_json);
// The slots of a kept deck ("member_list", "bench_list"), every card the user's own.
std::vector<DeckSlot> KeptDeckSlots(const Dict& deck, int32_t user_id);
// The lender and card id of the rental player in a start request's "deck_data_json"; none when
// the deck holds none or does not read.
std::optional<std::pair<int32_t, int32_t>> RentalNode(std::string_view deck_json);

// The masters a card's parameters follow: heroines, rarity growth, costumes and passive skills
// (each row key to row, as served).
struct CardMasters {
  Dict heroines;
  Dict rarities;
  Dict appearances;
  Dict passive_skills;
};
// An own card's record items (the login's "_" record) as a match lists the card: record "n",
// its shown parameters as the client computes them from the own record (the heroine's and her
// rarities' growth plus the training bonus within the caps, then the board, skills, costume and
// ex-status on top), `captain` its captain flag.
std::string StartRecord(const std::vector<std::string>& items, const CardMasters& masters,
                        bool captain);

// The starters of a side, and the bench a match takes: the first four filled bench places.
inline constexpr size_t kMatchStarters = 11;
inline constexpr size_t kMatchBench = 4;
// The record "n" of a slot's card; none when the card is not known.
using SlotRecord = std::function<std::optional<std::string>(const DeckSlot& slot)>;
// The user's side of the start answer (`kOwnCards`): the eleven starters and the bench's first
// filled places, {"n": record} keyed "0", "1", ... in slot order. None (and `error`) when a
// starter place is empty or a slot names a card `record` does not know.
std::optional<Dict> StartSide(const std::vector<DeckSlot>& slots, const SlotRecord& record,
                              std::string* error);

}  // namespace devserver
