#pragma once

// The division confirm window's reward slots: the division's championship (first-time or
// repeat), victory, participation and manual-play rewards, nine at most, in that order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/league/reward/RewardNode.h"

class League2DivisionDataM;

namespace League2Select {

class WorkRewardData {
 public:
  enum class TYPE : int32_t { NONE = 0, CHAMPIONSHIP = 1, WIN = 2, MANUAL = 3, JOIN = 4 };
  static constexpr size_t kSlots = 9;
  using Slots = std::array<WorkRewardData, kSlots>;

  WorkRewardData() = default;
  WorkRewardData(TYPE type, RewardNode reward) : _type(type), _reward(std::move(reward)) {}

  bool IsEmpty() const { return !_reward.has_value(); }
  const char* GetTypeName() const;
  // The kind marker's object name under "reward_type"; null for an empty slot.
  const char* GetMarkName() const;

  TYPE _type = TYPE::NONE;
  std::optional<RewardNode> _reward;
};

// The slots of the division's reward row; every slot empty when it has none.
WorkRewardData::Slots CreateRewardSlots(const League2DivisionDataM& division);

}  // namespace League2Select
