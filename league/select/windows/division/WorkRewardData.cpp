/*
 * Turns a division's reward row into the nine fixed slots the confirm window shows, and gives each
 * slot its caption and marker name. CreateRewardSlots fills from the front, so empty slots are at
 * the end, and both name lookups depend only on the slot's type.
 */
#include "league/select/windows/division/WorkRewardData.h"

#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"

namespace League2Select {

const char* WorkRewardData::GetTypeName() const {
  switch (_type) {
    case TYPE::CHAMPIONSHIP:
      return "Championship reward";
    case TYPE::WIN:
      return "Victory reward";
    case TYPE::MANUAL:
      return "Manual reward";
    case TYPE::JOIN:
      return "Participation reward";
    case TYPE::NONE:
      break;
  }
  return "";
}

// Here "mark_reward_victory" belongs to CHAMPIONSHIP, while WIN, captioned "Victory reward", uses
// "mark_reward_win". An empty slot gives null, unlike GetTypeName's empty string, so test it
// before use.
const char* WorkRewardData::GetMarkName() const {
  switch (_type) {
    case TYPE::CHAMPIONSHIP:
      return "mark_reward_victory";
    case TYPE::WIN:
      return "mark_reward_win";
    case TYPE::MANUAL:
      return "mark_reward_manual";
    case TYPE::JOIN:
      return "mark_reward_join";
    case TYPE::NONE:
      break;
  }
  return nullptr;
}

WorkRewardData::Slots CreateRewardSlots(const League2DivisionDataM& division) {
  WorkRewardData::Slots slots;
  const auto& row = division.GetLeagueRewardData();
  if (!row) return slots;
  size_t next = 0;
  // The four calls share next. With 4 championship, 3 win and 4 join rewards, the slots take 4, 3
  // and the first 2 join rewards, and the manual call returns at its first node.
  const auto add = [&](WorkRewardData::TYPE type, const std::vector<RewardNode>& nodes) {
    for (const RewardNode& node : nodes) {
      // Past the ninth slot the rest is not shown.
      if (next >= WorkRewardData::kSlots) return;
      slots[next++] = WorkRewardData(type, node);
    }
  };
  add(WorkRewardData::TYPE::CHAMPIONSHIP, division.IsDivisionClear()
                                              ? row->_reward_championship_since_list
                                              : row->_reward_championship_first_list);
  add(WorkRewardData::TYPE::WIN, row->_reward_win_list);
  add(WorkRewardData::TYPE::JOIN, row->_reward_join_list);
  add(WorkRewardData::TYPE::MANUAL, row->_reward_manual_list);
  return slots;
}

}  // namespace League2Select
