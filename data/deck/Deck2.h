#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/deck/FormationMasterData.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace StdChara {
class CharaDataEx;
}

// The player's saved team line-ups.
namespace Deck2 {

inline constexpr int32_t MEMBER_NUM = 11;
inline constexpr int32_t BENCH_NUM = 7;
// Number of items of the compact deck record: id, members, bench, open flag, formation.
inline constexpr int32_t RECORD_ITEM_NUM = 1 + MEMBER_NUM + BENCH_NUM + 2;

inline constexpr std::string_view ParamNameShoot = "shoot";
inline constexpr std::string_view ParamNameDribble = "dribble";
inline constexpr std::string_view ParamNamePass = "pass";
inline constexpr std::string_view ParamNameTechnic = "technic";
// The parameter columns the team-editing screens show, in order.
inline constexpr std::array<std::string_view, 4> _param_column = {ParamNameShoot, ParamNameDribble,
                                                                  ParamNamePass, ParamNameTechnic};

// The number of decks: 6 until the install data arrives, then 8 in the version-6 mode.
int32_t MAX_DECK_NUM();
// Run by the install step once its data has arrived.
void ApplyInstallDeckNum();
// Back to the value of a fresh process.
void ResetMaxDeckNum();

// One saved line-up: 11 card ids in the slot order of a formation and 7 on the bench.
class DeckData {
 public:
  // Every number 0, both lists absent, no formation.
  DeckData() = default;
  // The compact record under "_" (21 decimal numbers joined by ","), else the dictionary
  // form ("deck_id", "member_list", "bench_list", "formation_id", "open_flg", all required).
  // Fails `status` on a short record, a number that does not parse or a missing key.
  DeckData(const Dict& record, ReadStatus& status);

  // A copy with its own lists; the formation node stays shared.
  DeckData Clone() const { return *this; }

  void SetFormationData(GameLib::FormationMasterData::Node node) {
    _formation_data = std::move(node);
  }
  const GameLib::FormationMasterData::Node& GetFormationData() const { return _formation_data; }

  // The line-up's card ids followed by the bench's, in order.
  std::vector<int32_t> CreateAllMemberCharaManIdList() const;
  // The player's cards of those ids, in the same order; an id without a card gives null. The
  // card table belongs to the game manager, so the caller passes its lookup.
  using CardLookup = std::function<std::shared_ptr<StdChara::CharaDataEx>(int32_t man_id)>;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> CreateCharaDataExAllList(
      const CardLookup& get_chara_data) const;

  int32_t _deck_id = 0;
  int32_t _formation_id = 0;
  // Stored as sent; nothing here reads it.
  int32_t _open_flg = 0;
  // The selected slot, -1 for none, and whether it is a bench slot.
  int32_t _selectMemberIndex = 0;
  bool _isBench = false;
  std::optional<std::vector<int32_t>> _member_list;
  std::optional<std::vector<int32_t>> _bench_list;

 private:
  GameLib::FormationMasterData::Node _formation_data;
};

// The decks by deck id.
using DeckTable = std::map<int32_t, DeckData>;

// Reads each value of `decks` into the table by its deck id, replacing a deck of the same id.
// Stops at the first record that fails and returns the failure; decks read before it stay.
ReadStatus SetDeckData(DeckTable& table, const Dict& decks);
// Fills every missing deck id from 2 to MAX_DECK_NUM with a clone of deck 1 carrying that id.
// False (logged) when there is no deck 1.
bool FillMissingDecks(DeckTable& table);

}  // namespace Deck2
