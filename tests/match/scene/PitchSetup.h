#pragma once

// Cards and formation blocks for the match scene tests.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/record/Value.h"
#include "match/scene/FormationPositions.h"
#include "match/scene/LeaguePitch.h"

namespace LeagueGame2::testing {

inline std::vector<std::shared_ptr<StdChara::CharaDataEx>> Cards(int n, int first_man_id) {
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
  for (int i = 0; i < n; ++i) {
    cards.push_back(std::make_shared<StdChara::CharaDataEx>());
    cards.back()->_man_id = first_man_id + i;
  }
  return cards;
}

// Cards with every parameter at 80 and stamina 200: fit to pay for any command.
inline std::vector<std::shared_ptr<StdChara::CharaDataEx>> FitCards(int n, int first_man_id) {
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards = Cards(n, first_man_id);
  for (auto& card : cards) {
    for (int32_t k = 0; k < 4; ++k) card->_param[k] = 80;
    card->_param[4] = 200;
  }
  return cards;
}

struct SlotSpec {
  const char* position;
  int x;
  int y;
};

// A side's slots from "lpos1".."lpos11" records (lpos11 lands at index 0).
inline FormationSlots SlotsFrom(const std::array<SlotSpec, 11>& specs, bool is_right) {
  Dict block;
  for (int k = 1; k <= 11; ++k) {
    const SlotSpec& spec = specs[static_cast<std::size_t>(k - 1)];
    Dict rec;
    rec.Set("postion", spec.position);
    rec.Set("x", spec.x);
    rec.Set("y", spec.y);
    block.Set("lpos" + std::to_string(k), Value(std::move(rec)));
  }
  Dict response;
  response.Set("my_formation_data", Value(std::move(block)));
  return *GetFormationPosAry_Test(response, is_right, false);
}

// Ten forwards in a row along y 300 (lpos k at x 50k) and the keeper last.
inline FormationSlots Slots(bool is_right) {
  std::array<SlotSpec, 11> specs{};
  for (int k = 1; k <= 11; ++k)
    specs[static_cast<std::size_t>(k - 1)] = {k == 11 ? "GK" : "FW", 50 * k, 300};
  return SlotsFrom(specs, is_right);
}

using CardList = std::vector<std::shared_ptr<StdChara::CharaDataEx>>;

// The user's side from `user` and the enemy's from `enemy`, facing each other on their slots
// (the user's side attacking right); the first start-up error, or "" once both stand.
inline std::string SetUpSides(LeaguePitch& pitch, const CardList& user, const CardList& enemy,
                              const FormationSlots& user_slots = Slots(true),
                              const FormationSlots& enemy_slots = Slots(false)) {
  std::string error = pitch.CreateSide(false, user);
  if (error.empty()) error = pitch.CreateSide(true, enemy);
  if (error.empty()) pitch.SetupSides(user_slots, enemy_slots, true);
  return error;
}

}  // namespace LeagueGame2::testing
