/*
 * Predicts the outcome of mixing passive skills. Mix sums the inputs' four parameters, sets the
 * result level and looks up the master skills that have the strongest parameters at that level.
 * Price and success rate combine the inputs with figures parsed from a server answer and, for the
 * rate, a master table. Mix has to run before MixSuccessRate, which reads the level it stored.
 */
#include "chara/growth/mixer/MixerData.h"

#include <algorithm>
#include <string_view>

#include "chara/growth/GrowthMasterRows.h"
#include "core/game/GameMgr.h"
#include "data/HourStamp.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace SkillMixer {

namespace {

constexpr const char* kRateFile = "db/mixer_skill_rate_data_m.dat";
constexpr int32_t kPassive = 1;

// A missing field gives 0 silently; one that is present but no integer gives 0 with a warning.
int32_t Field(const std::vector<std::string_view>& fields, size_t i) {
  if (i >= fields.size()) return 0;
  const auto value = NumberText::ParseInt32(fields[i]);
  if (!value) engine::LogWarning("skill mixer state: field " + std::to_string(i) + " unreadable");
  return value.value_or(0);
}

void ReadRateRow(std::vector<MixerSkillRateDataM>& rows, const Dict& row, ReadStatus& status) {
  const std::string level = CastMethod::GetString(row, "target_lv", "", status);
  const std::string rate = CastMethod::GetString(row, "rate", "", status);
  const auto level_value = NumberText::ParseInt32(level);
  const auto rate_value = NumberText::ParseInt32(rate);
  // The status is tested first, so an earlier failure keeps its own message. A failed row is not
  // added.
  if (status && (!level_value || !rate_value))
    status.Fail("target_lv \"" + level + "\" or rate \"" + rate + "\" is no integer");
  if (!status) return;
  rows.push_back({*level_value, *rate_value});
}

bool IsSet(const SkillDataPassive& skill, int32_t index) {
  return skill.GetParam(index) > 0;
}

}  // namespace

// --- GetResponseData ---

GetResponseData::GetResponseData() : _setDataDate(GameLib::HourStamp::Now()) {}

GetResponseData::GetResponseData(const Value& value) : GetResponseData() {
  // The field views point into this string, so it has to stay alive until the last Field call.
  const std::string text = value.ToText();
  std::vector<std::string_view> fields;
  std::string_view rest = text;
  for (;;) {
    const size_t tab = rest.find('\t');
    // Added before the end test, because the last field has no tab after it. "a\t3\t100\t2" gives
    // 3, 100 and 2; field 0 is not read.
    fields.push_back(rest.substr(0, tab));
    if (tab == std::string_view::npos) break;
    rest.remove_prefix(tab + 1);
  }
  _free_num = Field(fields, 1);
  _use_heart_num = Field(fields, 2);
  _success_rate_base = Field(fields, 3);
}

std::shared_ptr<GameLib::UserDataSet> GetResponseData::Build(const Value& value) {
  return std::make_shared<GetResponseData>(value);
}

// Judged by the time of construction alone, not by the contents.
bool GetResponseData::IsValid() const {
  return GameLib::HourStamp::IsCurrent(_setDataDate);
}

// --- ExeMixData ---

void ExeMixData::Mix() {
  const Totals totals = CalcTotalParam();
  // The level comes first, since CalcSkillData searches at _get_skill_lv.
  _get_skill_lv = CalcSkillLevel();
  _get_skill_data_list = CalcSkillData(totals);
}

// Levels count once per use: two of level 3 and one of level 5 make 11.
int32_t ExeMixData::GetTotalSkillLevel() const {
  int32_t total = 0;
  for (const auto& input : _use_skill_data_list)
    total += input->_skill_data->_skill_lv * input->_useNum;
  return total;
}

ExeMixData::Totals ExeMixData::CalcTotalParam() const {
  Totals totals{};
  for (const auto& input : _use_skill_data_list)
    for (int32_t i = 0; i < 4; ++i) totals[i] += input->_useNum * input->_skill_data->GetParam(i);
  return totals;
}

// One above the highest input, however many are used: levels 3 and 5 give 6. An empty list gives
// 0.
int32_t ExeMixData::CalcSkillLevel() const {
  int32_t level = 0;
  for (const auto& input : _use_skill_data_list)
    level = std::max(level, input->_skill_data->_skill_lv + 1);
  return level;
}

// Totals 50, 30, 30, 0 have one leader and two runners-up, so the pairs (0,1) and (0,2) are looked
// up. Totals 50, 50, 10, 0 tie for the lead and give only (0,1).
std::vector<std::shared_ptr<const SkillDataPassive>> ExeMixData::CalcSkillData(
    const Totals& totals) const {
  // One pass: a value above the leader moves the leader down; a tie for the lead makes the
  // runner-up equal to it.
  int32_t first = 0, second = 0;
  for (int32_t value : totals) {
    if (value > first) {
      second = first;
      first = value;
    } else if (value > second) {
      second = value;
    }
  }
  std::vector<int32_t> leaders, runners;
  for (int32_t i = 0; i < 4; ++i) {
    // The zero tests keep unused parameters out; with all totals at 0 nothing is looked up.
    if (first != 0 && totals[i] == first) leaders.push_back(i);
    if (second != 0 && totals[i] == second) runners.push_back(i);
  }
  // In a tie the runners-up are the leaders themselves, so they are dropped and the leaders are
  // paired with each other.
  if (leaders.size() > 1) runners.clear();
  std::vector<std::shared_ptr<const SkillDataPassive>> found;
  const auto look = [&](int32_t a, int32_t b) {
    std::array<bool, 4> set{};
    set[a] = true;
    if (b >= 0) set[b] = true;
    if (auto skill = findSkillByParam(set, _get_skill_lv)) found.push_back(std::move(skill));
  };
  for (size_t n = 0; n < leaders.size(); ++n) {
    if (leaders.size() > 1) {
      for (size_t m = n + 1; m < leaders.size(); ++m) look(leaders[n], leaders[m]);
    } else if (runners.empty()) {
      // A second index of -1 asks for a skill with a single parameter.
      look(leaders[n], -1);
    } else {
      for (int32_t j : runners) look(leaders[n], j);
    }
  }
  return found;
}

// All four flags have to agree, so a skill with an extra parameter is no match. The first match in
// the array's order wins; null means none, and the caller skips it.
std::shared_ptr<const SkillDataPassive> ExeMixData::findSkillByParam(const std::array<bool, 4>& set,
                                                                     int32_t level) {
  for (const auto& [id, skill] : GameLib::GameMgr::GetSkillDataArray()) {
    if (!skill || skill->_skill_category != kPassive) continue;
    const auto passive = std::dynamic_pointer_cast<const SkillDataPassive>(skill);
    if (!passive || passive->_skill_lv != level) continue;
    bool match = true;
    for (int32_t i = 0; i < 4 && match; ++i) match = IsSet(*passive, i) == set[i];
    if (match) return passive;
  }
  return nullptr;
}

// --- rates, price, item list ---

std::vector<MixerSkillRateDataM> MixerSkillRateDataM::GetDataMList() {
  return Chara::Growth::ReadInstallMasterRows<MixerSkillRateDataM>(kRateFile, ReadRateRow);
}

std::vector<MixerSkillRateDataM> MixerSkillRateDataM::ReadRows(const Dict& table) {
  return Chara::Growth::ReadMasterRows<MixerSkillRateDataM>(kRateFile, table, ReadRateRow);
}

RateTable ToRateTable(const std::vector<MixerSkillRateDataM>& rows) {
  RateTable table;
  // emplace keeps the first row if a level appears twice.
  for (const MixerSkillRateDataM& row : rows) table.emplace(row._target_lv, row._rate);
  return table;
}

int64_t MixPrice(const ExeMixData& mix, const GetResponseData& state) {
  // Widened before multiplying, so a large price does not overflow 32 bits.
  return int64_t{mix.GetTotalSkillLevel()} * state._use_heart_num;
}

std::optional<float> MixSuccessRate(const ExeMixData& mix, const GetResponseData& state,
                                    const RateTable& rates) {
  const auto it = rates.find(mix._get_skill_lv);
  // No rate for the level, or a rate of 0, gives no value and avoids dividing by zero. Otherwise
  // base 2, total level 11 and rate 40 give 2200 / 40 = 55.
  if (it == rates.end() || it->second == 0) return std::nullopt;
  // The product wraps as the server's 32-bit arithmetic does; the division is single precision.
  const uint32_t product = static_cast<uint32_t>(state._success_rate_base) *
                           static_cast<uint32_t>(mix.GetTotalSkillLevel()) * 100u;
  return static_cast<float>(static_cast<int32_t>(product)) / static_cast<float>(it->second);
}

// An id repeats once per use: item 7 twice and item 9 once give "|7,7,9|". No inputs give "||".
std::string ItemListText(const ExeMixData& mix) {
  std::string ids;
  for (const auto& input : mix._use_skill_data_list)
    for (int32_t i = 0; i < input->_useNum; ++i)
      ids += (ids.empty() ? "" : ",") + std::to_string(input->_skill_data->_item_id);
  return "|" + ids + "|";
}

}  // namespace SkillMixer
