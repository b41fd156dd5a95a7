#pragma once

// Favourite marks and house changes made in the character list and hub: written into the cards
// at once, remembered per card with the value each had before the first change, and sent
// together in one request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "foundation/record/Value.h"

namespace StdChara {
class CharaDataEx;
}

struct EndSceneChangeCharaData {
  int32_t _favorite = 0;
  int32_t _favoriteOld = 0;
  int32_t _houseId = -1;
  int32_t _houseIdOld = -1;
  bool IsChangeFavorite() const { return _favorite != _favoriteOld; }
  bool IsChangeHouseId() const { return _houseId != _houseIdOld; }
};

class PendingCharaChanges {
 public:
  using CardLookup = std::function<std::shared_ptr<StdChara::CharaDataEx>(int32_t man_id)>;

  explicit PendingCharaChanges(CardLookup cards) : _cards(std::move(cards)) {}

  // Both write the value into the card; false (nothing recorded) for a card not owned.
  bool ChangeFavorite(int32_t man_id, int32_t favorite);
  bool ChangeHouse(int32_t man_id, int32_t house_id);
  bool IsUpdate(int32_t man_id) const { return _records.contains(man_id); }
  bool IsEmpty() const { return _records.empty(); }

  // The form of "web/chara/exe_chara_data.php" for the cards whose value differs from the one
  // before their first change, in card id order, with each card's value now; none when no
  // card differs.
  std::optional<Dict> BuildFields() const;
  void Clear() { _records.clear(); }

 private:
  EndSceneChangeCharaData* RecordOf(int32_t man_id, StdChara::CharaDataEx& card);

  CardLookup _cards;
  std::map<int32_t, EndSceneChangeCharaData> _records;
};
