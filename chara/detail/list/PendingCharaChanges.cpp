/*
 * Keeps edits to a card's favourite mark and house until they are sent in one request. A change
 * first saves the card's present values in its record, then writes the new value into both record
 * and card. BuildFields later compares old and new and turns the real differences into form
 * fields.
 */
#include "chara/detail/list/PendingCharaChanges.h"

#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"

namespace {

// Puts a comma before each value but the first: 3, 7, 12 becomes "3,7,12".
std::string Joined(const std::vector<int32_t>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out;
}

}  // namespace

EndSceneChangeCharaData* PendingCharaChanges::RecordOf(int32_t man_id,
                                                       StdChara::CharaDataEx& card) {
  auto [it, made] = _records.try_emplace(man_id);
  // Only a new record copies the card's values, so a second change to the same card keeps the old
  // values from before the first.
  if (made) {
    it->second._favorite = it->second._favoriteOld = card._favorite;
    it->second._houseId = it->second._houseIdOld = card._house_id;
  }
  return &it->second;
}

bool PendingCharaChanges::ChangeFavorite(int32_t man_id, int32_t favorite) {
  const auto card = _cards ? _cards(man_id) : nullptr;
  if (!card) return false;
  // RecordOf has to run before the card is written, or the new value would be saved as the old
  // one.
  RecordOf(man_id, *card)->_favorite = favorite;
  card->_favorite = favorite;
  return true;
}

bool PendingCharaChanges::ChangeHouse(int32_t man_id, int32_t house_id) {
  const auto card = _cards ? _cards(man_id) : nullptr;
  if (!card) return false;
  RecordOf(man_id, *card)->_houseId = house_id;
  card->_house_id = house_id;
  return true;
}

std::optional<Dict> PendingCharaChanges::BuildFields() const {
  std::vector<int32_t> favorite_ids, favorite_vals, house_ids, house_vals;
  for (const auto& [man_id, record] : _records) {
    const auto card = _cards ? _cards(man_id) : nullptr;
    if (!card) continue;
    // A favourite set from 0 to 1 and back to 0 compares equal and is left out, though its record
    // remains.
    if (record.IsChangeFavorite()) {
      favorite_ids.push_back(man_id);
      favorite_vals.push_back(card->_favorite);
    }
    if (record.IsChangeHouseId()) {
      house_ids.push_back(man_id);
      house_vals.push_back(card->_house_id);
    }
  }
  if (favorite_ids.empty() && house_ids.empty()) return std::nullopt;
  Dict fields;
  if (!favorite_ids.empty()) {
    fields.Set("favorite_id", Joined(favorite_ids));
    fields.Set("favorite_val", Joined(favorite_vals));
  }
  if (!house_ids.empty()) {
    fields.Set("house_id", Joined(house_ids));
    fields.Set("house_val", Joined(house_vals));
  }
  fields.Set("req_update_chara", 0);
  return fields;
}
