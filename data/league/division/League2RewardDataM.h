/*
 * Holds one division's rewards twice, as compact text and as the node list read from it, together
 * with a link back to the division. SetData_fromMetaObj fills texts and lists together, so
 * changing a text alone leaves its list as it was.
 */
#pragma once

// The reward texts of one division ("db/league2_reward_data_m.dat"), each read into its list
// of reward nodes at load.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/league/reward/RewardNode.h"
#include "foundation/record/CompactList.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// A forward declaration is enough here, because the smart pointers below accept an incomplete
// type.
class League2DivisionDataM;

class League2RewardDataM {
 public:
  static constexpr const char* kTableName = "League2RewardDataM";

  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // The division keeps this row; the row keeps its division weakly.
  void SetLeagueDivisionDataM(const std::shared_ptr<League2DivisionDataM>& data) {
    _league_division_data_m = data;
  }
  // Gives null when no division was set or it is already gone, so check the result; while held, it
  // keeps the division alive.
  std::shared_ptr<League2DivisionDataM> GetLeagueDivisionDataM() const {
    return _league_division_data_m.lock();
  }

  int32_t _league_id = 0;
  int32_t _division_id = 0;
  CompactText _reward_join;
  CompactText _reward_win;
  CompactText _reward_championship_first;
  CompactText _reward_championship_since;
  CompactText _reward_event_join;
  CompactText _reward_event_win;
  CompactText _reward_event_championship_first;
  CompactText _reward_event_championship_since;
  CompactText _reward_manual;
  CompactText _reward_semi_auto;
  CompactList<RewardNode> _reward_join_list;
  CompactList<RewardNode> _reward_win_list;
  CompactList<RewardNode> _reward_championship_first_list;
  CompactList<RewardNode> _reward_championship_since_list;
  CompactList<RewardNode> _reward_event_join_list;
  CompactList<RewardNode> _reward_event_win_list;
  CompactList<RewardNode> _reward_event_championship_first_list;
  CompactList<RewardNode> _reward_event_championship_since_list;
  CompactList<RewardNode> _reward_manual_list;
  CompactList<RewardNode> _reward_semi_auto_list;
  // A shared_ptr here would form a cycle with the division that holds this row, and neither would
  // ever be freed.
  std::weak_ptr<League2DivisionDataM> _league_division_data_m;
};
