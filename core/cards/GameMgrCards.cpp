// The player's own cards by card id (in the order first added) and the decks by number, with
// the queries every feature reads them through.

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/FormationMasterData.h"
#include "data/user/UserInfo.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"

namespace GameLib {

namespace {

using Card = std::shared_ptr<StdChara::CharaDataEx>;

// Weights of favourite levels 1, 2 and 3 in the weighted pick.
constexpr int32_t kFavoriteWeight[] = {10, 30, 60};

// Walks the cards in table order and stops at the first match, so with several matching cards the
// one added earliest is returned. Empty entries are passed over, which lets the predicates take a
// card by reference.
template <class Pred>
Card FirstCard(const GameMgr::CharaDataMap& cards, Pred pred) {
  for (const auto& [id, card] : cards) {
    if (card && pred(*card)) return card;
  }
  return nullptr;
}

// A list that is absent counts as holding nobody, the same as an empty one.
bool Holds(const std::optional<std::vector<int32_t>>& list, int32_t man_id) {
  return list && std::find(list->begin(), list->end(), man_id) != list->end();
}

}  // namespace

// Merges the records into the table: cards that the source does not mention stay as they are. A
// null source is a success that changes nothing.
ReadStatus GameMgr::SetCharaData(const Dict* a_src) {
  ReadStatus status;
  if (!a_src) return status;
  // Every card is read before any is stored, so a damaged one changes nothing.
  std::vector<Card> read;
  for (const auto& [key, value] : *a_src) {
    // A null value is skipped, not treated as an error, and does not remove a stored card.
    if (value.IsNull()) continue;
    const Dict* record = value.TryGetDict();
    if (!record) {
      status.Fail("card " + key + ": not a dictionary");
      return status;
    }
    ReadStatus card_status;
    auto card = std::make_shared<StdChara::CharaDataEx>(*record, card_status);
    if (!card_status) {
      status.Fail("card " + key + ": " + card_status.error());
      return status;
    }
    read.push_back(std::move(card));
  }
  // The table key is the id inside the record, not the dictionary key. std::move is only a cast
  // here; the pointer is taken by the assignment itself, after _man_id has been read through it.
  for (Card& card : read) _chara_data_ary[card->_man_id] = std::move(card);
  UserInfo::GetInstance()->SetInjuryPlayerNumDusty();
  return status;
}

// Hands out the stored card itself, not a copy, so a change made through the result is seen by
// every other holder. Null for an unknown id.
Card GameMgr::GetCharaData(int32_t a_man_id) const {
  auto it = _chara_data_ary.find(a_man_id);
  return it == _chara_data_ary.end() ? nullptr : it->second;
}

// Replaces the whole table, unlike SetCharaData: a card missing from the argument is gone
// afterwards.
void GameMgr::SetCharaDataArray(CharaDataMap a_chara_data_ary) {
  _chara_data_ary = std::move(a_chara_data_ary);
}

// Only swaps in a card whose id is already held; a card with an unknown id is dropped without a
// message.
void GameMgr::UpdateCharaData(Card a_chara_data) {
  if (!a_chara_data) return;
  if (auto it = _chara_data_ary.find(a_chara_data->_man_id); it != _chara_data_ary.end()) {
    it.value() = std::move(a_chara_data);
  }
  UserInfo::GetInstance()->SetInjuryPlayerNumDusty();
}

// Several cards can share one character id; the earliest added is returned.
Card GameMgr::GetCharaData_fromCharaId(int32_t a_chara_id) const {
  return FirstCard(_chara_data_ary, [&](const auto& c) { return c._chara_id == a_chara_id; });
}

// A null list means no filter, while an empty list matches nothing. The result is keyed and sorted
// by character id, not by card id.
std::map<int32_t, Card> GameMgr::GetCharaDataArray_fromCharaId(
    const std::vector<int32_t>* a_chara_id_list) const {
  std::map<int32_t, Card> result;
  for (const auto& [id, card] : _chara_data_ary) {
    if (!card) continue;
    if (a_chara_id_list && std::find(a_chara_id_list->begin(), a_chara_id_list->end(),
                                     card->_chara_id) == a_chara_id_list->end()) {
      continue;
    }
    // emplace leaves an existing key alone, so the first card of a character wins: if cards 7 and
    // 9 both have character 100 and 7 was added first, the result holds only 7 for 100.
    result.emplace(card->_chara_id, card);
  }
  return result;
}

Card GameMgr::GetCharaData_fromCaptain() const {
  return FirstCard(_chara_data_ary, [](const auto& c) { return c._captain == 1; });
}

// Moves the captain mark between two held cards, in memory only. Both are looked up before either
// is changed, so a failure leaves the present captain in place.
bool GameMgr::SetCharaData_Captain(int32_t a_man_id) {
  Card captain = GetCharaData_fromCaptain();
  Card next = GetCharaData(a_man_id);
  if (!captain || !next) {
    engine::LogError("GameMgr::SetCharaData_Captain: no current captain or no card " +
                     std::to_string(a_man_id));
    return false;
  }
  // Clearing comes before setting because both pointers may be the same card; in the reverse
  // order, naming the present captain again would leave nobody marked.
  captain->_captain = 0;
  next->_captain = 1;
  return true;
}

Card GameMgr::GetCharaData_fromRental() const {
  return FirstCard(_chara_data_ary, [](const auto& c) { return c._rental == 1; });
}

int32_t GameMgr::GetHouseCharaNum(int32_t a_house_id) const {
  int32_t num = 0;
  for (const auto& [id, card] : _chara_data_ary) num += card && card->_house_id == a_house_id;
  return num;
}

// Tries levels 3, 2, 1 and 0 in turn and draws with equal weights from the first level that has
// cards. With no card at level 3, two at level 2 and five at level 1, only the two at level 2 take
// part.
Card GameMgr::GetCharaData_fromFavoriteDesc() const {
  for (int32_t level = 3; level >= 0; --level) {
    std::vector<std::pair<int32_t, int32_t>> group;  // card id, weight 1
    for (const auto& [id, card] : _chara_data_ary) {
      if (card && card->_favorite == level) group.emplace_back(id, 1);
    }
    if (!group.empty()) return GetCharaData(Common::DrawLot(group));
  }
  return nullptr;
}

// Draws a favourite level by weight, then a card evenly within it. The number of cards in a level
// does not change that level's chance.
Card GameMgr::GetCharaData_fromFavoriteDesc(int32_t out_chara_id) const {
  // Groups in the order their level first occurs; each keeps card order.
  std::vector<std::pair<int32_t, std::vector<Card>>> groups;
  for (const auto& [id, card] : _chara_data_ary) {
    // Restricting the level to 1 to 3 also keeps the index level - 1 inside kFavoriteWeight below.
    if (!card || card->_favorite < 1 || card->_favorite > 3 || card->_chara_id == out_chara_id) {
      continue;
    }
    const int32_t favorite = card->_favorite;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [favorite](const auto& g) { return g.first == favorite; });
    if (group == groups.end()) group = groups.insert(groups.end(), {favorite, {}});
    group->second.push_back(card);
  }
  // With no favourite left to draw from, the pick is made over the whole table, cards of
  // out_chara_id included.
  if (groups.empty()) {
    if (_chara_data_ary.empty()) return nullptr;
    const int32_t a = Common::GetRandVal(0, static_cast<int32_t>(_chara_data_ary.size()));
    return (_chara_data_ary.begin() + a)->second;
  }
  int32_t total = 0;
  // Only levels that occur add their weight. With levels 3 and 1 present the total is 60 + 10 =
  // 70; if level 3 came first, a draw of 0 to 59 picks it and 60 to 69 picks level 1.
  for (const auto& [level, cards] : groups) total += kFavoriteWeight[level - 1];
  const int32_t a = Common::GetRandVal(0, total);
  int32_t sum = 0;
  for (const auto& [level, cards] : groups) {
    sum += kFavoriteWeight[level - 1];
    if (sum > a) return cards[Common::GetRandVal(0, static_cast<int32_t>(cards.size()))];
  }
  // Not reached while the draw is below total, since the running sum ends equal to total.
  return nullptr;
}

// A null source counts as success and leaves the decks alone.
ReadStatus GameMgr::SetDeckData(const Dict* a_src) {
  if (!a_src) return {};
  // Read into a copy so a damaged deck leaves the stored decks as they were.
  Deck2::DeckTable next = _deck_data_ary;
  ReadStatus status = Deck2::SetDeckData(next, *a_src);
  if (status) _deck_data_ary = std::move(next);
  return status;
}

void GameMgr::SetDeckData(int32_t deck_id, Deck2::DeckData deck) {
  _deck_data_ary[deck_id] = std::move(deck);
}

// The pointer leads into the stored table. Do not keep it across SetDeckData, which can replace
// the whole table or overwrite that deck.
const Deck2::DeckData* GameMgr::GetDeckData(int32_t deck_id) const {
  auto it = _deck_data_ary.find(deck_id);
  return it == _deck_data_ary.end() ? nullptr : &it->second;
}

bool GameMgr::IsInDeck(int32_t chara_man_id) const {
  return !GetSettingDeckIdList(chara_man_id).empty();
}

// A deck is listed once even when the card is in both its member and bench lists.
std::vector<int32_t> GameMgr::GetSettingDeckIdList(int32_t chara_man_id) const {
  std::vector<int32_t> decks;
  for (const auto& [deck_id, deck] : _deck_data_ary) {
    if (Holds(deck._member_list, chara_man_id) || Holds(deck._bench_list, chara_man_id)) {
      decks.push_back(deck_id);
    }
  }
  return decks;
}

// Maps each deck that uses the card to its position in that deck's formation. The value -1 stands
// both for a bench card and for a member whose formation data is not found; a deck without the
// card has no entry.
std::map<int32_t, int32_t> GameMgr::GetSettingDeckId_PositionList(int32_t chara_man_id) const {
  std::map<int32_t, int32_t> positions;
  const auto formations = FormationMasterData::Get();
  for (const auto& [deck_id, deck] : _deck_data_ary) {
    if (deck._member_list) {
      const auto& members = *deck._member_list;
      auto it = std::find(members.begin(), members.end(), chara_man_id);
      if (it != members.end()) {
        // Position indexes count from 1, so the first member in the list is slot 1 and the fourth
        // is slot 4.
        const int32_t slot = static_cast<int32_t>(it - members.begin()) + 1;
        const auto node =
            formations ? formations->GetFormationDataNode(deck._formation_id) : nullptr;
        positions[deck_id] =
            node ? static_cast<int32_t>(node->GetPosition_fromPositionIndex(slot)) : -1;
        // A place among the members takes precedence; without this the bench check below could
        // overwrite it with -1.
        continue;
      }
    }
    if (Holds(deck._bench_list, chara_man_id)) positions[deck_id] = -1;
  }
  return positions;
}

}  // namespace GameLib
