#pragma once

// What the skip-with-a-ticket dialog shows: the ticket (item 6) with the user's count, and the
// participation reward the match gives for sure.

#include <cstdint>
#include <string>
#include <vector>

#include "data/league/reward/RewardNode.h"
#include "display/icon/ObjectIconKinds.h"

namespace League2Select {

struct SkipDialogContent {
  static constexpr int32_t kTicketItemId = 6;
  static constexpr int32_t kGoldItemId = 4;
  static constexpr int32_t kSureRate = 10000;

  std::string ticket_name;
  std::string ticket_count;    // "12,345 Remaining"
  std::string ticket_explain;  // broken every 18 characters
  bool enough_ticket = false;
  std::string lack_text;  // "Insufficient <name>s"

  bool has_reward = false;
  std::string reward_name;
  std::string reward_explain;
  ObjectIconKinds::TYPE icon_type = ObjectIconKinds::TYPE::NONE;
  int32_t icon_id = -1, icon_param0 = 0, icon_param1 = 0;
  int32_t rarity = -1;  // -1: none shown
};

// join_list: the division's participation rewards; double_reward: the 2-year bonus.
SkipDialogContent MakeSkipDialogContent(int32_t ticket_count,
                                        const std::vector<RewardNode>& join_list,
                                        bool double_reward);

}  // namespace League2Select
