// How a kept card grows by rank points, experience and trust.

#include "tools/devserver/routes/CardGrowth.h"

#include <algorithm>

#include "data/chara/LevelCap.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/routes/CardRecord.h"

namespace devserver::card {

// Applies growth to a card's split record, with steps and limits taken from the Growth tables.
// AddRankExp raises the rarity through rank points up to TOP_RANK_RARITY, and RaiseRarity goes on
// from there one step at a time; AddExp raises level and stamina, AddFavor the base outfit's
// trust. Each returns a reason when it refuses and none when it succeeds, and makes its checks
// before its first write, so a refused record is unchanged. Storing the record is left to the
// caller.
std::optional<std::string> AddRankExp(std::vector<std::string>& items,
                                      const CharaStore::Growth& growth, int64_t amount) {
  const auto rarity = Whole(items[kRarity]);
  const auto rank = NumberText::ParseInt64(items[kRankExp]);
  if (!rarity || !rank) return "The player's record does not read.";
  if (*rarity >= CharaStore::TOP_RANK_RARITY) return "The player's rank is at its top.";
  const auto top = growth.rarities.find(CharaStore::TOP_RANK_RARITY);
  if (top == growth.rarities.end()) return "The stand-in has no rarity rows.";
  // Points beyond the top rank's need are cut off.
  const int64_t now = std::min(*rank + amount, top->second.exp);
  int32_t reached = *rarity;
  // Several rarities can be passed at once. If the next needs 100 and the one after 200, going
  // from 80 by 50 to 130 raises the card by one; by 150 to 230 it would rise by two, as far as the
  // top allows.
  for (const auto& [step_rarity, step] : growth.rarities) {
    if (step_rarity > reached && step_rarity <= CharaStore::TOP_RANK_RARITY && step.exp <= now)
      reached = step_rarity;
  }
  // The earlier points are kept even when the rarity stays the same.
  items[kPrevRankExp] = items[kRankExp];
  items[kRankExp] = std::to_string(now);
  if (reached == *rarity) return std::nullopt;
  items[kRarity] = std::to_string(reached);
  // The row is sure to exist: `reached` differs from the old rarity only if the loop met it.
  const int32_t cap = growth.rarities.at(reached).max_param;
  for (size_t p = 0; p < kMaxParamCount; ++p) items[kMaxParams + p] = std::to_string(cap);
  return std::nullopt;
}

std::optional<std::string> RaiseRarity(std::vector<std::string>& items,
                                       const CharaStore::Growth& growth) {
  const auto rarity = Whole(items[kRarity]);
  if (!rarity) return "The player's record does not read.";
  // Below this rarity, rank points are the way up.
  if (*rarity < CharaStore::TOP_RANK_RARITY) return "The player's rarity is too low for this.";
  if (*rarity >= CharaStore::TOP_RARITY) return "The player is of the top rarity.";
  const auto next = growth.rarities.find(*rarity + 1);
  if (next == growth.rarities.end()) return "The stand-in has no row for the next rarity.";
  items[kRarity] = std::to_string(*rarity + 1);
  for (size_t p = 0; p < kMaxParamCount; ++p)
    items[kMaxParams + p] = std::to_string(next->second.max_param);
  return std::nullopt;
}

std::optional<std::string> AddExp(std::vector<std::string>& items, const CharaStore::Growth& growth,
                                  int64_t amount) {
  const auto rarity = Whole(items[kRarity]);
  const auto level = Whole(items[kLevel]);
  const auto exp = NumberText::ParseInt64(items[kExp]);
  const auto stamina = NumberText::ParseInt64(items[kBaseStamina]);
  if (!rarity || !level || !exp || !stamina) return "The player's record does not read.";
  // The level cap follows from the rarity, so a card stopped here can grow again once its rarity
  // rises.
  const int32_t cap = StdChara::LevelCapOfRarity(*rarity);
  const auto last = growth.levels.find(cap);
  if (last == growth.levels.end())
    return "The stand-in has no row for level " + std::to_string(cap) + ".";
  if (*exp >= last->second.exp) return "The player's level is at its top.";
  const int64_t now = std::min(*exp + amount, last->second.exp);
  int32_t reached = *level;
  int64_t gained_stamina = 0;
  // Stamina is added for every level passed, so the rows must come in rising order. From level 3
  // with 250 experience and 200 more, rows for level 4 at 300 (stamina 2) and level 5 at 400
  // (stamina 3) give level 5 and 5 more stamina, if the cap allows.
  for (const auto& [step_level, step] : growth.levels) {
    if (step_level <= reached || step_level > cap || step.exp > now) continue;
    reached = step_level;
    gained_stamina += step.add_stamina;
  }
  items[kExp] = std::to_string(now);
  items[kLevel] = std::to_string(reached);
  items[kBaseStamina] = std::to_string(*stamina + gained_stamina);
  return std::nullopt;
}

std::optional<std::string> AddFavor(std::vector<std::string>& items, int64_t amount) {
  auto owned = Split(items[kAppearances], '|');
  for (std::string& costume : owned) {
    auto pieces = Split(costume, '\t');
    // Only the base outfit, pose 0 and costume 0, takes this trust.
    if (pieces.size() < 3 || Whole(pieces[0]) != 0 || Whole(pieces[1]) != 0) continue;
    const auto favor = NumberText::ParseInt64(pieces[2]);
    if (!favor) return "The player's record does not read.";
    if (*favor >= CharaStore::MAX_FAVOR) return "The player's trust is at its top.";
    pieces[2] = std::to_string(std::min(*favor + amount, CharaStore::MAX_FAVOR));
    // `costume` refers into `owned`, so this updates the list that is joined next.
    costume = Join(pieces, '\t');
    items[kAppearances] = Join(owned, '|');
    return std::nullopt;
  }
  return "The player has no base outfit.";
}

}  // namespace devserver::card
