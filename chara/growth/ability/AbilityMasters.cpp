/*
 * Loads the ability and condition master tables and answers which abilities a card or costume
 * offers and whether its play record meets them. Both managers read either a decoded table or the
 * installed file through the same row readers, then replace their list and its index together. The
 * indexes hold positions in the list, so a list must not be reordered or trimmed without indexing
 * it again. The ability queries collect rows by target, and AbilityConditionUtility checks a row
 * against a card without using the managers.
 */
#include "chara/growth/ability/AbilityMasters.h"

#include <optional>
#include <set>
#include <string_view>

#include "chara/growth/GrowthMasterRows.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

using Chara::Appearance::Ability::AbilityDataM;

namespace {

constexpr const char* kAbilityFile = "db/ability_data_m.dat";
constexpr const char* kConditionFile = "db/ability_condition_data_m.dat";

// "id,value|id,value": empty pieces and pieces of one part are skipped, a repeated id keeps
// its first value; a part that is no integer fails the row.
std::vector<AbilityDataM::Condition> ParseConditions(std::string_view text, ReadStatus& status) {
  std::vector<AbilityDataM::Condition> list;
  std::set<int32_t> seen;
  for (const std::string& piece : CommonText::SplitText(text, "|")) {
    const auto parts = CommonText::SplitText(piece, ",");
    // Parts after the second are ignored, so "1,10,9" reads as id 1 with value 10.
    if (parts.size() < 2) {
      engine::LogWarning("ability condition \"" + piece + "\" skipped");
      continue;
    }
    const auto id = NumberText::ParseInt32(parts[0]);
    const auto value = NumberText::ParseInt32(parts[1]);
    if (!id || !value) {
      // Failing the status makes the row reader drop the whole row, so the partly filled list
      // returned here is never used.
      status.Fail("condition \"" + piece + "\" is no pair of numbers");
      return list;
    }
    // For "1,10|2,5|1,20" the result is {1,10} and {2,5}: the second value for id 1 is dropped
    // without failing the row.
    if (seen.insert(*id).second) list.push_back({*id, *value});
  }
  return list;
}

void ReadAbilityRow(std::vector<AbilityDataMManager::Row>& rows, const Dict& row,
                    ReadStatus& status) {
  auto m = std::make_shared<AbilityDataM>();
  m->AbilityId = CastMethod::GetInt(row, "ability_id", 0, status);
  m->TargetType = CastMethod::GetInt(row, "target_type", 0, status);
  m->TargetId = CastMethod::GetInt(row, "target_id", 0, status);
  m->SkillId = CastMethod::GetInt(row, "skill_id", 0, status);
  m->SkillCategory = CastMethod::GetInt(row, "skill_category", 0, status);
  m->NeedFavorNum = CastMethod::GetInt(row, "need_favor_num", 0, status);
  // The raw text is kept beside the parsed list because CalcDuplicateCheckKey compares it.
  m->ConditionStr = CastMethod::GetString(row, "condition_list", "", status);
  m->ConditionList = ParseConditions(m->ConditionStr, status);
  // One status gathers the failures of all the fields above, so a row is added either complete or
  // not at all.
  if (status) rows.push_back(std::move(m));
}

void ReadConditionRow(std::vector<AbilityConditionDataMManager::Row>& rows, const Dict& row,
                      ReadStatus& status) {
  auto m = std::make_shared<AbilityConditionDataM>();
  m->ConditionId = CastMethod::GetInt(row, "condition_id", 0, status);
  m->Name = CastMethod::GetString(row, "name", "", status);
  if (status) rows.push_back(std::move(m));
}

std::string CategoryMemberName(int32_t category) {
  using C = SkillData::CATEGORY;
  switch (static_cast<C>(category)) {
    case C::NONE:
      return "NONE";
    case C::ACTIVE:
      return "ACTIVE";
    case C::PASSIVE:
      return "PASSIVE";
    case C::SUB_PASSIVE:
      return "SUB_PASSIVE";
    case C::PARAM_UP:
      return "PARAM_UP";
  }
  // A number outside the enum falls through the switch and is written as digits, so unknown
  // categories still give distinct keys.
  return std::to_string(category);
}

}  // namespace

// --- AbilityDataMManager ---

void AbilityDataMManager::Init() {
  Index(LoadGetDataMListFromFile());
}

void AbilityDataMManager::Init(const Dict& table) {
  Index(Chara::Growth::ReadMasterRows<Row>(kAbilityFile, table, ReadAbilityRow));
}

std::vector<AbilityDataMManager::Row> AbilityDataMManager::LoadGetDataMListFromFile() {
  return Chara::Growth::ReadInstallMasterRows<Row>(kAbilityFile, ReadAbilityRow);
}

void AbilityDataMManager::Index(std::vector<Row> rows) {
  _abilityDataMList = std::move(rows);
  // The old index is dropped first, since its positions refer to the list just replaced.
  _indexManager = {};
  for (size_t i = 0; i < _abilityDataMList.size(); ++i) {
    const AbilityDataM& row = *_abilityDataMList[i];
    // Rows sharing a type and id are all kept, in table order; the costume queries rely on that
    // order when they take the front row.
    _indexManager._indexListDicByTarget[row.TargetType][row.TargetId].push_back(i);
  }
}

std::vector<AbilityDataMManager::Row> AbilityDataMManager::GetAbilityDataMListByTarget(
    TargetType type, int32_t target_id) const {
  std::vector<Row> list;
  // Looked up with find, so asking for an unknown type or id adds nothing to the index and gives
  // an empty list.
  const auto by_type = _indexManager._indexListDicByTarget.find(static_cast<int32_t>(type));
  if (by_type == _indexManager._indexListDicByTarget.end()) return list;
  const auto by_id = by_type->second.find(target_id);
  if (by_id == by_type->second.end()) return list;
  for (size_t i : by_id->second) list.push_back(_abilityDataMList[i]);
  return list;
}

std::vector<AbilityDataMManager::Row>
AbilityDataMManager::GetAbilityDataMListByCharaDataEx_NotAppearance(
    const StdChara::CharaDataEx& card) const {
  // The rows open to everyone come first and are all kept, even if two of them share a key; only
  // the rows added later are checked for duplicates.
  std::vector<Row> list = GetAbilityDataMListByTarget(TargetType::SomeOne, 0);
  std::set<std::string> keys;
  for (const Row& row : list) keys.insert(CalcDuplicateCheckKey(*row));
  const auto add_unique = [&](TargetType type, int32_t id) {
    // The first row with a key wins, so a general row hides an equal character row, and that one
    // hides an equal position row. Equal means the same skill, category, trust and condition text;
    // ability id and target do not count.
    for (const Row& row : GetAbilityDataMListByTarget(type, id))
      if (keys.insert(CalcDuplicateCheckKey(*row)).second) list.push_back(row);
  };
  add_unique(TargetType::Chara, card._chara_id);
  for (int32_t proper : card._properIdList) add_unique(TargetType::Position, proper);
  return list;
}

std::vector<AbilityDataMManager::Row>
AbilityDataMManager::GetAbilityDataMListByCharaDataEx_AppearanceTarget(
    const StdChara::CharaDataEx& /*card*/, const AppearanceMap& costumes) const {
  std::vector<Row> list;
  for (const auto& [key, costume] : costumes) {
    if (!costume) continue;
    // Packs the costume into the number used as target_id: character 12, pose 3 and costume 4 give
    // 120304. Pose and costume each have two decimal digits, so they must stay below 100 or two
    // costumes could share a number.
    const int32_t packed = costume->_chara_id * 10000 + costume->_pose * 100 + costume->_costume;
    const auto rows = GetAbilityDataMListByTarget(TargetType::Appearance, packed);
    // Each costume contributes at most one ability, the first in the table; a costume without a
    // row adds nothing, so the result can be shorter than the map.
    if (!rows.empty()) list.push_back(rows.front());
  }
  return list;
}

AbilityDataMManager::Row AbilityDataMManager::GetAbilityDataM_AppearanceDefault() const {
  const auto rows = GetAbilityDataMListByTarget(TargetType::Appearance, AppearanceDefaultTargetId);
  // Null when the table has no default row, so callers have to check.
  return rows.empty() ? nullptr : rows.front();
}

std::string AbilityDataMManager::CalcDuplicateCheckKey(const AbilityDataM& row) {
  // Skill 5 in PARAM_UP with 100 trust and conditions "1,10" gives "5|PARAM_UP|100|1,10". The
  // conditions are compared as text, so the same pairs in another order make a different key.
  return std::to_string(row.SkillId) + "|" + CategoryMemberName(row.SkillCategory) + "|" +
         std::to_string(row.NeedFavorNum) + "|" + row.ConditionStr;
}

// --- AbilityConditionDataMManager ---

void AbilityConditionDataMManager::Init() {
  Index(LoadGetDataMListFromFile());
}

void AbilityConditionDataMManager::Init(const Dict& table) {
  Index(Chara::Growth::ReadMasterRows<Row>(kConditionFile, table, ReadConditionRow));
}

std::vector<AbilityConditionDataMManager::Row>
AbilityConditionDataMManager::LoadGetDataMListFromFile() {
  return Chara::Growth::ReadInstallMasterRows<Row>(kConditionFile, ReadConditionRow);
}

void AbilityConditionDataMManager::Index(std::vector<Row> rows) {
  _abilityConditionDataMList = std::move(rows);
  _indexDic.clear();
  // emplace leaves an existing entry alone, so when a condition id repeats the first row is the
  // one found.
  for (size_t i = 0; i < _abilityConditionDataMList.size(); ++i)
    _indexDic.emplace(_abilityConditionDataMList[i]->ConditionId, i);
}

std::vector<AbilityConditionDataMManager::Row>
AbilityConditionDataMManager::GetAbilityConditionDataMListByAbilityDataM(
    const AbilityDataM& row) const {
  std::vector<Row> list;
  for (const AbilityDataM::Condition& condition : row.ConditionList) {
    const auto it = _indexDic.find(condition._id);
    // Ids without a definition are left out, so the result may be shorter than ConditionList;
    // match the rows by ConditionId and not by position.
    if (it != _indexDic.end()) list.push_back(_abilityConditionDataMList[it->second]);
  }
  return list;
}

// --- AbilityConditionUtility ---

namespace AbilityConditionUtility {

bool IsSatisfyActiveSkill(const AbilityDataM& /*row*/, const StdChara::CharaDataEx& card,
                          const CharaAppearanceDataM& costume) {
  // The condition is owning the costume: its Appearance() key has to be among the card's costumes.
  return card._appearance_data.find(costume.Appearance()) != card._appearance_data.end();
}

bool CalcSatisfyParamUpSkill(const AbilityDataM& row, const StdChara::CharaDataEx& card,
                             std::map<int32_t, int32_t>& now) {
  // Emptied first, so a map reused from another card leaves no old figures behind.
  now.clear();
  bool satisfied = true;
  for (const AbilityDataM::Condition& condition : row.ConditionList) {
    int32_t value = 0;
    if (condition._id == static_cast<int32_t>(ConditionId::GameNum)) {
      // League and exhibition figures count together: 30 league and 5 exhibition games make 35,
      // which falls short of a required 40.
      value = card._league_game + card._exhibition_game;
    } else if (condition._id == static_cast<int32_t>(ConditionId::GoalNum)) {
      value = card._league_get_point + card._exhibition_get_point;
    } else {
      // Any other id is passed over: it gets no entry in `now` and does not affect the result. A
      // row without conditions is satisfied.
      continue;
    }
    now[condition._id] = value;
    // The loop goes on after a miss so that `now` is filled for every measured condition, which
    // the equip dialog needs for its lines.
    satisfied = satisfied && value >= condition._value;
  }
  return satisfied;
}

}  // namespace AbilityConditionUtility
