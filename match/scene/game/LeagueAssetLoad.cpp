// The list of the match's start-up asset loads.

#include "match/scene/game/LeagueAssetLoad.h"

#include "data/chara/CharaDataEx.h"

namespace LeagueGame2 {
namespace {

using Kind = LeagueAssetLoadItem::Kind;

// The cut-in bundles have no costume 0 for the opponent's default dress.
constexpr int32_t ENEMY_DEFAULT_CUTIN_COSTUME = 99;
constexpr int32_t VOICE_TYPE = 2;

// Items are appended in deck order without removing duplicates, so a heroine on two cards, or in
// both decks, is listed once per card.
void AddCardLoads(std::vector<LeagueAssetLoadItem>& out,
                  const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& deck, bool is_enemy) {
  for (const auto& card : deck) {
    if (!card) continue;
    const int32_t id = card->_chara_id;
    // The user's own cards get no item here because OWNED_CHARA_ICONS, queued earlier, covers
    // them.
    if (is_enemy || card->IsRental()) {
      out.push_back(
          {.kind = Kind::CHARA_ICON, .id = id, .pose = card->_pose, .costume = card->_costume});
    }
    // An opponent's costume 0 becomes 99 and its costume 3 stays 3; the user's costume 0 stays 0.
    const int32_t cutin_costume =
        is_enemy && card->_costume == 0 ? ENEMY_DEFAULT_CUTIN_COSTUME : card->_costume;
    out.push_back({.kind = Kind::CHARA_CUTIN_TO_DISK,
                   .id = id,
                   .pose = card->_pose,
                   .costume = cutin_costume});
    out.push_back({.kind = Kind::CHARA_VOICE, .id = id, .type = VOICE_TYPE});
    // Takes the card's own costume, not the cut-in's: an opponent in costume 0 loads cut-in 99 but
    // costume voice 0.
    out.push_back({.kind = Kind::CHARA_VOICE3, .id = id, .costume = card->_costume});
  }
}

void AddLeagueData(std::vector<LeagueAssetLoadItem>& out,
                   const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& deck) {
  for (const auto& card : deck) {
    if (card) out.push_back({.kind = Kind::CHARA_LEAGUE_DATA, .id = card->_chara_id});
  }
}

}  // namespace

// Two owned, unrented cards against two opponents give 3 + 2*3 + 2*4 + 4 + 4 = 25 items.
std::vector<LeagueAssetLoadItem> GetLeagueAssetLoadList(const LeagueStartData& start) {
  std::vector<LeagueAssetLoadItem> out;
  out.push_back({.kind = Kind::LEAGUE_SSP_ALL});
  out.push_back({.kind = Kind::LEAGUE_BG, .id = start._league_bg_id});
  out.push_back({.kind = Kind::OWNED_CHARA_ICONS});
  AddCardLoads(out, start._my_deck, false);
  AddCardLoads(out, start._tgt_deck, true);
  // One heroine commentating on both sides is queued twice.
  for (const int32_t id : {start._cmt_left_chara_id, start._cmt_right_chara_id}) {
    out.push_back({.kind = Kind::CHARA_LEAGUE, .id = id});
    out.push_back({.kind = Kind::CHARA_VOICE, .id = id, .type = VOICE_TYPE});
  }
  AddLeagueData(out, start._my_deck);
  AddLeagueData(out, start._tgt_deck);
  return out;
}

}  // namespace LeagueGame2
