/*
 * Loads the two ex-status masters into indexed lists, answers level and step lookups from them,
 * and parses the card's point record and the open answer. Both managers work alike: Init takes the
 * rows from the installed file or from a given table, and Index replaces the list and its map
 * together. Until then lookups find nothing and give 0, null or no list. The parsers take a text
 * whole or not at all, so a failed one leaves the existing record as it was.
 */
#include "chara/growth/exstatus/ExStatusData.h"

#include <algorithm>

#include "chara/growth/GrowthMasterRows.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace {

constexpr const char* kLevelFile = "db/chara_ex_status_data_m.dat";
constexpr const char* kPointFile = "db/ex_status_point_data_m.dat";

void ReadLevelRow(std::vector<CharaExStatusDataMManager::Row>& rows, const Dict& row,
                  ReadStatus& status) {
  auto m = std::make_shared<CharaExStatusDataM>();
  m->ParamType = CastMethod::GetInt(row, "param_type", 0, status);
  m->Lv = CastMethod::GetInt(row, "lv", 0, status);
  m->Value = CastMethod::GetInt(row, "value", 0, status);
  // The row is kept only if the status still holds after all three reads, so no half-read row
  // enters the list.
  if (status) rows.push_back(std::move(m));
}

void ReadPointRow(std::vector<ExStatusPointDataMManager::Row>& rows, const Dict& row,
                  ReadStatus& status) {
  auto m = std::make_shared<ExStatusPointDataM>();
  m->ExStatusPointId = CastMethod::GetInt(row, "ex_status_point_id", 0, status);
  m->GameNum = CastMethod::GetInt(row, "game_num", 0, status);
  m->ExPoint = CastMethod::GetInt(row, "ex_point", 0, status);
  if (status) rows.push_back(std::move(m));
}

}  // namespace

// --- CharaExStatusUtil ---

namespace CharaExStatusUtil {

std::string CalcName(ParamType type) {
  switch (type) {
    case ParamType::Shoot:
      return "Shoot";
    case ParamType::Dribble:
      return "Dribble";
    case ParamType::Pass:
      return "Pass";
    case ParamType::Deffence:
      return "Defense";
    case ParamType::Stamina:
      return "Stamina";
  }
  return "";
}

int32_t ConvertToCharaParamType(ParamType type) {
  const int32_t value = static_cast<int32_t>(type);
  // The enum counts from 1 and the card's index from 0, so Shoot (1) gives 0 and Stamina (5) gives
  // 4. A value outside the range shares index 0 with Shoot, so 0 is no sign of an error.
  return value >= 1 && value <= 5 ? value - 1 : 0;
}

int32_t LevelOf(const StdChara::CharaDataEx& card, ParamType type) {
  const auto it = card._exStatusLvParam.find(ConvertToCharaParamType(type));
  return it == card._exStatusLvParam.end() ? 0 : it->second;
}

}  // namespace CharaExStatusUtil

// --- CharaExStatusDataMManager ---

void CharaExStatusDataMManager::Init() {
  Index(LoadGetDataMListFromFile());
}

void CharaExStatusDataMManager::Init(const Dict& table) {
  Index(Chara::Growth::ReadMasterRows<Row>(kLevelFile, table, ReadLevelRow));
}

std::vector<CharaExStatusDataMManager::Row> CharaExStatusDataMManager::LoadGetDataMListFromFile() {
  return Chara::Growth::ReadInstallMasterRows<Row>(kLevelFile, ReadLevelRow);
}

void CharaExStatusDataMManager::Index(std::vector<Row> rows) {
  _charaExStatusDataMList = std::move(rows);
  // The map holds positions in the list just replaced; entries left from an earlier Init would
  // point at the wrong rows or past the end.
  _indexDic.clear();
  for (size_t i = 0; i < _charaExStatusDataMList.size(); ++i) {
    const CharaExStatusDataM& row = *_charaExStatusDataMList[i];
    // emplace leaves an existing entry alone, so the first row of a type and level wins. A
    // repeated one stays in the list, but no lookup reaches it and it does not count towards the
    // maximum level.
    if (!_indexDic[row.ParamType].emplace(row.Lv, i).second)
      engine::LogWarning(std::string(kLevelFile) + ": type " + std::to_string(row.ParamType) +
                         " level " + std::to_string(row.Lv) + " repeats; the first row holds");
  }
}

int32_t CharaExStatusDataMManager::GetMaxLevelByParamType(CharaExStatusUtil::ParamType type) const {
  const auto it = _indexDic.find(static_cast<int32_t>(type));
  // This is a count of distinct levels, not the highest number, and the two agree only while
  // levels run from 1 without gaps: 1, 2, 3 gives 3, but 1, 2, 4 would give 3 as well.
  return it == _indexDic.end() ? 0 : static_cast<int32_t>(it->second.size());
}

CharaExStatusDataMManager::Row CharaExStatusDataMManager::GetCharaExStatusDataMByParamTypeAndLevel(
    CharaExStatusUtil::ParamType type, int32_t level) const {
  const auto it = _indexDic.find(static_cast<int32_t>(type));
  if (it == _indexDic.end()) return nullptr;
  const auto row = it->second.find(level);
  return row == it->second.end() ? nullptr : _charaExStatusDataMList[row->second];
}

int32_t CharaExStatusDataMManager::BonusAt(CharaExStatusUtil::ParamType type, int32_t level) const {
  const Row row = GetCharaExStatusDataMByParamTypeAndLevel(type, level);
  return row ? row->Value : 0;
}

std::optional<std::vector<CharaExStatusDataMManager::Row>>
CharaExStatusDataMManager::GetCharaExStatusDataMListByParamType(
    CharaExStatusUtil::ParamType type) const {
  const auto it = _indexDic.find(static_cast<int32_t>(type));
  // A type enters the map only together with a row, so a list that is returned has at least one
  // entry.
  if (it == _indexDic.end()) return std::nullopt;
  std::vector<Row> list;
  for (const auto& [level, position] : it->second)
    list.push_back(_charaExStatusDataMList[position]);
  return list;  // the level map keeps them ascending
}

// --- ExStatusPointDataMManager ---

void ExStatusPointDataMManager::Init() {
  Index(LoadGetDataMListFromFile());
}

void ExStatusPointDataMManager::Init(const Dict& table) {
  Index(Chara::Growth::ReadMasterRows<Row>(kPointFile, table, ReadPointRow));
}

std::vector<ExStatusPointDataMManager::Row> ExStatusPointDataMManager::LoadGetDataMListFromFile() {
  return Chara::Growth::ReadInstallMasterRows<Row>(kPointFile, ReadPointRow);
}

void ExStatusPointDataMManager::Index(std::vector<Row> rows) {
  _exStatusPointDataMList = std::move(rows);
  // As with the levels, the positions belong to the new list, and the first row of a repeated id
  // holds.
  _indexDic.clear();
  for (size_t i = 0; i < _exStatusPointDataMList.size(); ++i)
    if (!_indexDic.emplace(_exStatusPointDataMList[i]->ExStatusPointId, i).second)
      engine::LogWarning(std::string(kPointFile) + ": step " +
                         std::to_string(_exStatusPointDataMList[i]->ExStatusPointId) +
                         " repeats; the first row holds");
}

ExStatusPointDataMManager::Row ExStatusPointDataMManager::GetExStatusPointDataMById(
    int32_t id) const {
  const auto it = _indexDic.find(id);
  return it == _indexDic.end() ? nullptr : _exStatusPointDataMList[it->second];
}

// --- ExStatusPointDataI ---

bool ExStatusPointDataI::Init(std::string_view text) {
  const auto items = CommonText::SplitText(text, "\r");
  // Further fields after the fourth are ignored.
  if (items.size() < 4) return false;
  // The numbers are collected here first, so a text whose third field is no number fails without
  // having changed the first two members.
  int32_t values[4];
  for (int i = 0; i < 4; ++i) {
    const auto value = NumberText::ParseInt32(items[i]);
    if (!value) return false;
    values[i] = *value;
  }
  // The fields count by position: 12, 3, 40, 60 means card 12 at step 3 with 40 points free and 60
  // used.
  _charaManId = values[0];
  _nowExStatusPointId = values[1];
  _exPoint = values[2];
  _useExPoint = values[3];
  return true;
}

// --- OpenResponseData ---

namespace Chara::ExStatus {

std::optional<OpenResponseData> OpenResponseData::Parse(std::string_view text) {
  const auto lines = CommonText::SplitText(text, "\n");
  // The first line must be a number although its value is dropped. With 0, 5 and a point record on
  // the three lines, the gain is 5.
  if (lines.size() < 3 || !NumberText::ParseInt32(lines[0])) return std::nullopt;
  const auto gained = NumberText::ParseInt32(lines[1]);
  OpenResponseData data;
  if (!gained || !data._exStatusPointDataI.Init(lines[2])) return std::nullopt;
  data._addExPoint = *gained;
  return data;
}

bool OpenResponseData::SetupExStatusPointDataI(std::string_view text) {
  // Parsed into a separate record and copied only on success. The gained points are not touched,
  // so an action's answer does not alter what the banner goes by.
  ExStatusPointDataI record;
  if (!record.Init(text)) return false;
  _exStatusPointDataI = record;
  return true;
}

}  // namespace Chara::ExStatus
