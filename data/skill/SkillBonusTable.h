#pragma once

// The bonus table that passive and parameter-up skills share: bonuses to shoot, dribble, pass
// and technic, and an optional event bonus. The two kinds derive from it, neither from the
// other.

#include <cstdint>
#include <map>

#include "data/skill/SkillData.h"

class SkillBonusTable : public SkillData {
 public:
  // Keys of _param besides the parameter indexes 0 to 3.
  static constexpr int32_t KEY_EVENT_ID = 100;     // -1 for none
  static constexpr int32_t KEY_EVENT_BONUS = 101;  // 0 for none

  // The common fields, then "param_shoot", "param_dribble", "param_pass", "param_technic",
  // "skill_lv" and "skill_type" (required) and "param_event_id" and "param_event" (optional).
  void SetSkillData(const Dict* row, ReadStatus& status) override;

  // Sum and largest (at least 0) of the four parameter bonuses. The event entries are left
  // out: an event id is not an amount, and skill power sorts compare these sums.
  int32_t GetParamSum() const;
  int32_t GetParamMax() const;
  // The value of a key, 0 when absent (-1 for the event id).
  int32_t GetParam(int32_t key) const;
  int32_t GetEventId() const { return GetParam(KEY_EVENT_ID); }
  int32_t GetEventBonus() const { return GetParam(KEY_EVENT_BONUS); }

  std::map<int32_t, int32_t> _param;
  int32_t _skill_lv = 0;
  int32_t _skill_type = 0;
};
