/*
 * Turns the server's dragon-league records into typed state: the current standing, the point
 * arrays and, nested inside, the previous period's result. SetDragonLeagueData fills the fields
 * and hands the "result" record to a new result object, and both report bad input through the same
 * ReadStatus. The getters then derive the point total, percentage and display time from those raw
 * fields, so they are meaningful only after that read.
 */
#include "data/league/dragon/DragonLeague2Data.h"

#include <algorithm>
#include <cmath>

#include "data/league/common/DictionaryExtensions.h"
#include "data/league/common/LeagueText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace {

using PointAry = DragonLeague2Data::PointAry;

// An absent or null key leaves the field as it was, so a second read without the key keeps the
// earlier text.
void TakeText(const Dict& dict, std::string_view key, std::string& field) {
  if (DictionaryExtensions::ContainsKeyAndNotNullValue(dict, key)) field = dict.Find(key)->ToText();
}

// The entries of an array record ("0", "1", ... or a list), none for another kind.
std::optional<std::vector<const Value*>> Entries(const Value& value) {
  // The pointers refer into `value`, so they hold only while it lives.
  std::vector<const Value*> entries;
  if (const List* list = value.TryGetList()) {
    for (const Value& entry : *list) entries.push_back(&entry);
    return entries;
  }
  const Dict* dict = value.TryGetDict();
  if (!dict) return std::nullopt;
  // Positions are looked up by number, so the order does not depend on how the record stores its
  // keys. A missing position becomes a null entry that callers must test: keys "0" and "2" give
  // two entries, the second null.
  for (std::size_t k = 0; k < dict->size(); ++k) {
    entries.push_back(dict->Find(std::to_string(k)));
  }
  return entries;
}

// Last entry first: position 0 holds the last match sent. Each entry is itself an array whose
// member "0" is the value.
std::optional<PointAry> ReadPointAry(const Value& value, std::string_view key, ReadStatus& status) {
  PointAry points;
  points.fill(-1);
  if (value.IsNull()) return points;
  const auto fail = [&](std::string_view why) -> std::optional<PointAry> {
    status.Fail("dragon league \"" + std::string(key) + "\": " + std::string(why));
    return std::nullopt;
  };
  const auto entries = Entries(value);
  if (!entries) return fail("is not an array");
  // Counts stored values apart from the position read, so skipped entries leave no gap: 10, 20, a
  // null and 30 are stored as 30, 20, 10, -1, -1.
  std::size_t written = 0;
  for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
    if (*it == nullptr) continue;
    const auto members = Entries(**it);
    if (!members) return fail("an entry is not an array");
    if (members->empty() || members->front() == nullptr) continue;
    const std::optional<int32_t> number = NumberText::ParseInt32(members->front()->ToText());
    if (!number) return fail("an entry's value is not an integer");
    // Tested before the write, so a sixth value cannot run past the array; skipped entries do not
    // count.
    if (written == points.size()) return fail("more than five entries");
    points[written++] = *number;
  }
  return points;
}

}  // namespace

void DragonLeague2Data::DragonLeague2PrevResultData::SetDragonLeaguePrevResultData(
    const Dict& a_dragon_league_prev_result_data, ReadStatus& status) {
  const Dict& d = a_dragon_league_prev_result_data;
  DictionaryExtensions::TakeInteger(d, "rank", _rank, status);
  DictionaryExtensions::TakeInteger(d, "point", _point, status);
  DictionaryExtensions::TakeInteger(d, "next_stage", _next_stage, status);
  TakeText(d, "next_stage_name", _next_stage_name);
  DictionaryExtensions::TakeInteger(d, "up_border", _up_border, status);
  DictionaryExtensions::TakeInteger(d, "down_border", _down_border, status);
  DictionaryExtensions::TakeInteger(d, "is_stage_up", _is_stage_up, status);
  DictionaryExtensions::TakeInteger(d, "is_stage_down", _is_stage_down, status);
  if (!DictionaryExtensions::ContainsKeyAndNotNullValue(d, "reward")) return;
  const auto rewards = Entries(*d.Find("reward"));
  // The size test must come before the indexing. Position 0 is the ladder reward and position 1
  // the stage reward; on failure both lists keep their contents.
  if (!rewards || rewards->size() < 2 || !(*rewards)[0] || !(*rewards)[1]) {
    status.Fail("dragon league result: \"reward\" is not two reward texts");
    return;
  }
  _ladderReward = RewardNode::CreateRewardNodeList_fromStr((*rewards)[0]->ToText());
  _stageReward = RewardNode::CreateRewardNodeList_fromStr((*rewards)[1]->ToText());
}

void DragonLeague2Data::SetDragonLeagueData(const Dict& a_dragon_league_data, ReadStatus& status) {
  const Dict& d = a_dragon_league_data;
  DictionaryExtensions::TakeInteger(d, "now_stage", _now_stage, status);
  TakeText(d, "now_stage_name", _now_stage_name);
  DictionaryExtensions::TakeInteger(d, "now_point", _now_point, status);
  DictionaryExtensions::TakeInteger(d, "rank", _rank, status);
  DictionaryExtensions::TakeInteger(d, "is_sanka", _is_sanka, status);
  DictionaryExtensions::TakeInteger(d, "join_num", _join_num, status);
  // A null value still reaches ReadPointAry and gives five -1 entries, while an absent key leaves
  // the field alone. A failed read sets it to nullopt.
  if (const Value* now = d.Find("now_data_ary"))
    _now_data_ary = ReadPointAry(*now, "now_data_ary", status);
  if (const Value* max = d.Find("max_data_ary"))
    _max_data_ary = ReadPointAry(*max, "max_data_ary", status);
  DictionaryExtensions::TakeInteger(d, "up_per", _up_per, status);
  DictionaryExtensions::TakeInteger(d, "down_per", _down_per, status);
  TakeText(d, "next_rank_change_time", _next_rank_change_time);
  if (DictionaryExtensions::ContainsKeyAndNotNullValue(d, "result")) {
    const Dict* result = d.Find("result")->TryGetDict();
    if (!result) {
      status.Fail("dragon league: \"result\" is not a record");
      return;
    }
    // A new object for each result, so nothing from an earlier one carries over and holders of the
    // old pointer keep what they had.
    _result = std::make_shared<DragonLeague2PrevResultData>();
    _result->SetDragonLeaguePrevResultData(*result, status);
  }
}

int32_t DragonLeague2Data::GetMaxPoint() {
  // -1 marks the total as not worked out. It stays so while there is no maxima array, so a later
  // call can still compute it. Maxima 30, 25, -1, -1, -1 give 55.
  if (_max_point == -1 && _max_data_ary) {
    int64_t sum = 0;
    for (int32_t point : *_max_data_ary) {
      if (point >= 0) sum += point;
    }
    _max_point = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
  }
  return _max_point == -1 ? 0 : _max_point;
}

int32_t DragonLeague2Data::GetMyPer() const {
  if (_rank < 1 || _join_num <= 0) return 0;
  // The share of participants ranked above: rank 1 of 200 gives 100, rank 51 gives 100 - 25 = 75,
  // and rank 200 gives 100 - 99 = 1 because 99.5 is floored.
  const float share = static_cast<float>(_rank - 1) / static_cast<float>(_join_num) * 100.0f;
  const int32_t per = 100 - static_cast<int32_t>(std::floor(share));
  // A rank beyond the participant count can go negative: rank 301 of 200 gives 100 - 150, returned
  // as 0.
  return per < 0 ? 0 : per;
}

std::string DragonLeague2Data::GetNextRankChangeTime() const {
  constexpr const char* kNotSet = "Not set";
  // Only "yyyy-MM-dd HH:mm:ss": a date of three parts and a time of three.
  const std::vector<std::string_view> pieces =
      LeagueText::SplitNonEmpty(_next_rank_change_time, ' ');
  if (pieces.size() != 2 || LeagueText::SplitNonEmpty(pieces[0], '-').size() != 3 ||
      LeagueText::SplitNonEmpty(pieces[1], ':').size() != 3) {
    return kNotSet;
  }
  const std::optional<DateTime> time = TimeManager::TryString2DateTime(_next_rank_change_time);
  if (!time) return kNotSet;
  // The minutes are not formatted; ":00" is fixed text, so 15:30 shows as 15:00.
  return time->Format("M/d HH") + ":00UTC";
}
