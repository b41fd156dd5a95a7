#pragma once

// The formation master for the simulation tests: one formation, one slot's position named.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/deck/FormationMasterData.h"
#include "foundation/record/Value.h"

namespace LeagueGame2::testing {

// Formation `formation_id` whose slot `slot` (from 1) plays `position`, as the only row.
inline void LoadFormation(const std::string& formation_id, int slot, const std::string& position) {
  Dict row;
  row.Set("formation_id", formation_id);
  row.Set("pos" + std::to_string(slot), position);
  Dict rows;
  rows.Set(formation_id, Value(std::move(row)));
  ASSERT_TRUE(GameLib::FormationMasterData::SetData(rows).ok());
}

}  // namespace LeagueGame2::testing
