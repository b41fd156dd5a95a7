// The auto edit's line-up builder: eight rules that hand the best of the user's cards out
// to the 11 starter slots and the first three bench places of a deck.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/deck/FormationMasterData.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

// The auto-edit kinds; the edit id of a kind is its value + 1.
enum class AUTO_EDIT_TYPE : int32_t {
  RECOMMEND = 0,
  FAVOR = 1,
  SHOOT = 2,
  DRIBBLE = 3,
  PASS = 4,
  TECHNIC = 5,
  LV = 6,
  RARITY = 7,
};

// One candidate card of the auto edit.
class AutoDeckParam {
 public:
  explicit AutoDeckParam(const StdChara::CharaDataEx& card);

  int32_t MAN_ID = 0;
  int32_t ID = 0;
  int32_t LV = 0;
  float RARITY = 0.0f;
  int32_t SHOOT = 0;
  int32_t DRIBBLE = 0;
  int32_t PASS = 0;
  int32_t TECHNIC = 0;
  int32_t BALANCE = 0;
  int32_t FAVOR = 0;
};

// One starter slot of the recommend fill and the position index it plays.
struct AutoDeckWork {
  int32_t _position = 0;
  int32_t _listIndex = 0;
};

class AutoDeck {
 public:
  // 11 starter slots, then bench places 0..2.
  static constexpr int32_t LINEUP_NUM = 14;
  static constexpr int32_t BENCH_FILL_NUM = 3;
  using Lineup = std::array<int32_t, LINEUP_NUM>;
  // Ranking p: card ids best first for position index p (TeamRecommendAlgorithm).
  using Rankings = std::vector<std::vector<int32_t>>;

  // Sorts the candidates by the keys of the kind of `edit_id` (1..8); an id without a rule
  // leaves the order as given.
  static void SortCandidates(int32_t edit_id, std::vector<AutoDeckParam>& candidates);

  // The line-up of an auto edit. Candidates must be sorted (SortCandidates); each card id
  // appears at most once, and an entry stays -1 when no unplaced candidate is left for it.
  // A slot whose position the formation does not name (or no formation) is left to the
  // rules that ignore positions. `rankings` are read by the recommend rule only (a missing
  // ranking counts as empty).
  static Lineup MakeLineup(int32_t edit_id, const std::vector<AutoDeckParam>& candidates,
                           const GameLib::FormationMasterData::NODE* formation,
                           const Rankings& rankings);
};

}  // namespace Team
