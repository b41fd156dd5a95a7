/*
 * Loads the bonuses of a skill row into one map and answers sums and maxima from it. The four
 * parameter bonuses sit at keys 0 to 3 and the event entries at 100 and 101, so loops bounded by
 * kParamKeys pass over the event entries.
 */
#include "data/skill/SkillBonusTable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/master/MasterRowRead.h"

namespace {

namespace Read = GameLib::MasterRowRead;

// The position here is the key in _param, so "param_pass" is read with GetParam(2). Reordering
// changes what callers get.
constexpr std::array<std::string_view, 4> kParamKeys = {"param_shoot", "param_dribble",
                                                        "param_pass", "param_technic"};

}  // namespace

void SkillBonusTable::SetSkillData(const Dict* row_or_null, ReadStatus& status) {
  SkillData::SetSkillData(row_or_null, status);
  if (!row_or_null) return;
  const Dict& row = *row_or_null;
  _param.clear();
  for (std::size_t k = 0; k < kParamKeys.size(); ++k) {
    _param[static_cast<int32_t>(k)] = Read::ParsedInt(row, kParamKeys[k], std::nullopt, status);
  }
  _param[KEY_EVENT_ID] = Read::ParsedInt(row, "param_event_id", -1, status);
  _param[KEY_EVENT_BONUS] = Read::ParsedInt(row, "param_event", 0, status);
  _skill_lv = Read::ParsedInt(row, "skill_lv", std::nullopt, status);
  _skill_type = Read::ParsedInt(row, "skill_type", std::nullopt, status);
}

int32_t SkillBonusTable::GetParamSum() const {
  // Added in 64 bits and then clamped: two bonuses of 2000000000 give 2147483647 instead of
  // overflowing.
  int64_t sum = 0;
  for (int32_t k = 0; k < static_cast<int32_t>(kParamKeys.size()); ++k) sum += GetParam(k);
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t SkillBonusTable::GetParamMax() const {
  int32_t max = 0;
  for (int32_t k = 0; k < static_cast<int32_t>(kParamKeys.size()); ++k) {
    max = std::max(max, GetParam(k));
  }
  return max;
}

int32_t SkillBonusTable::GetParam(int32_t key) const {
  // find, unlike operator[], works on a const map and adds no element for an absent key.
  const auto it = _param.find(key);
  if (it != _param.end()) return it->second;
  return key == KEY_EVENT_ID ? -1 : 0;
}
