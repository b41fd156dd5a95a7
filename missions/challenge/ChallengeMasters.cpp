/*
 * Reads the two challenge master tables from the install folder into row objects and files the
 * stage rows for lookup. Loading goes from LoadMissionMaster through a ReadTable to a list of
 * shared rows, and a failed load ends as an empty list. createData then takes the stage rows,
 * sorts them and hands each to the factory of its tab, which groups them by challenge and then by
 * stage number. The lists and groups share the same row objects, so a change to one row shows in
 * all of them.
 */
#include "missions/challenge/ChallengeMasters.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionMasterRows.h"
#include "missions/MissionRewards.h"
#include "net/codec/CastMethod.h"
#include "net/codec/KstFile.h"

namespace Challenge {

namespace {

// The period ends as times; an empty text is the least time. None for a text that is no date.
std::optional<DateTime> PeriodEnd(const std::string& text) {
  if (text.empty()) return DateTime::MinValue();
  return TimeManager::TryString2DateTime2(text);
}

}  // namespace

std::optional<Dict> LoadMissionMaster(const char* file_name) {
  const std::string path = Common::GetLocalInstallFilePath(file_name);
  if (!engine::Files::Exists(path)) {
    engine::LogWarning(std::string("missions: no master ") + file_name);
    return std::nullopt;
  }
  int error = 0;
  std::string reason;
  auto table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  // A table that comes back together with an error code is dropped too, so callers get either a
  // whole table or none.
  if (!table || error != 0) {
    engine::LogError(std::string("missions: ") + file_name + ": " + reason);
    return std::nullopt;
  }
  return table;
}

// --- stage rows -----------------------------------------------------------------------------

void ChallengeCondiitonDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _challenge_id, _order_no, _condition_value, _obj_id,
                    _challenge_wide_type);
  PITCH_CAST_FIELDS(GetString, row, status, _reward, _start_date, _end_date);
  // Stops before the dates and the reward are parsed, since a failed cast leaves no texts to rely
  // on.
  if (!status) return;
  if (!PeriodEnd(_start_date) || !PeriodEnd(_end_date)) {
    status.Fail("unreadable period " + _start_date + " - " + _end_date);
    return;
  }
  // With an empty reward the row still reads, and _reward_obj_data stays null; users of the row
  // must allow for that.
  if (!_reward.empty()) _reward_obj_data = Missions::RewardRecord(_reward, status);
}

bool ChallengeCondiitonDataM::IsInPeriod(DateTime time) const {
  // PeriodEnd turns an empty text into the least time. That suits an open start, but as an end it
  // would need this test to be told apart from a real date.
  if (_end_date.empty()) return false;
  const auto start = PeriodEnd(_start_date);
  const auto end = PeriodEnd(_end_date);
  return start && end && *start <= time && time <= *end;
}

std::vector<StageRow> ChallengeCondiitonDataM::ReadTable(const Dict& table, DateTime now,
                                                         const std::vector<int32_t>& excluded) {
  std::vector<StageRow> rows;
  Missions::ReadMasterRows(
      table, &ChallengeCondiitonDataM::SetData_fromMetaObj,
      [&](StageRow row) {
        // Returning here skips this one row and reading goes on, unlike a row that fails to read.
        // The exclusion goes by challenge id, so it drops every stage of that challenge.
        if (!row->IsInPeriod(now)) return;
        if (std::find(excluded.begin(), excluded.end(), row->_challenge_id) != excluded.end())
          return;
        rows.push_back(std::move(row));
      },
      [](const std::string& key, const std::string& why) {
        engine::LogError("ChallengeCondiitonDataM: row " + key + ": " + why);
      });
  return rows;
}

std::vector<StageRow> ChallengeCondiitonDataM::LoadGetChallengeCondiitonDataMList_fromFile(
    DateTime now, const std::vector<int32_t>& excluded) {
  const auto table = LoadMissionMaster(FILE_NAME);
  // An unreadable master and one with no row in period both give an empty list; only the log tells
  // them apart.
  return table ? ReadTable(*table, now, excluded) : std::vector<StageRow>{};
}

// --- type rows ------------------------------------------------------------------------------

void ChallengeTypeDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _challenge_id = CastMethod::GetInt(row, "challenge_id", 0, status);
  ReadGoalTypeTexts(row, status);
  _unit = CastMethod::GetString(row, "unit", "", status);
}

std::vector<std::shared_ptr<ChallengeTypeDataM>> ChallengeTypeDataM::ReadTable(const Dict& table) {
  std::vector<std::shared_ptr<ChallengeTypeDataM>> rows;
  Missions::ReadMasterRows(
      table, &ChallengeTypeDataM::SetData_fromMetaObj,
      [&rows](std::shared_ptr<ChallengeTypeDataM> row) { rows.push_back(std::move(row)); },
      [](const std::string& key, const std::string& why) {
        engine::LogError("ChallengeTypeDataM: row " + key + ": " + why);
      });
  return rows;
}

std::vector<std::shared_ptr<ChallengeTypeDataM>>
ChallengeTypeDataM::LoadGetChallengeTypeDataMList_fromFile() {
  const auto table = LoadMissionMaster(FILE_NAME);
  return table ? ReadTable(*table) : std::vector<std::shared_ptr<ChallengeTypeDataM>>{};
}

// --- filing ---------------------------------------------------------------------------------

void ChallengeCondiitonDataMDictoinaryByOrderNo::AddData(const StageRow& row) {
  // Keeps the earlier row when a stage number repeats, so the order of the calls decides which one
  // is found. The row must not be null.
  if (GetData(row->_order_no)) return;
  _challenge_condiiton_data_m_dic.emplace_back(row->_order_no, row);
}

StageRow ChallengeCondiitonDataMDictoinaryByOrderNo::GetData(int32_t order_no) const {
  for (const auto& [number, row] : _challenge_condiiton_data_m_dic)
    if (number == order_no) return row;
  return nullptr;
}

// Adding a new challenge can move the vector's entries, so a pointer from GetStages must not be
// kept across a call to this.
void ChallengeCondiitonDataMFactoryByType::AddData(const StageRow& row) {
  auto it = std::find_if(_data_dic_by_order_no_dic.begin(), _data_dic_by_order_no_dic.end(),
                         [&row](const auto& entry) { return entry.first == row->_challenge_id; });
  if (it == _data_dic_by_order_no_dic.end()) {
    _data_dic_by_order_no_dic.emplace_back(row->_challenge_id,
                                           ChallengeCondiitonDataMDictoinaryByOrderNo{});
    // The iterator from the search is no longer valid after the insertion, so it is taken again
    // from the end.
    it = std::prev(_data_dic_by_order_no_dic.end());
  }
  it->second.AddData(row);
  // The flat list takes repeated stages as well: two rows for stage 1 of a challenge give two
  // entries here but one in its stage group.
  _data_m_list.push_back(row);
}

const ChallengeCondiitonDataMDictoinaryByOrderNo* ChallengeCondiitonDataMFactoryByType::GetStages(
    int32_t challenge_id) const {
  for (const auto& [id, stages] : _data_dic_by_order_no_dic)
    if (id == challenge_id) return &stages;
  return nullptr;
}

StageRow ChallengeCondiitonDataMFactoryByType::GetData(int32_t challenge_id,
                                                       int32_t order_no) const {
  const auto* stages = GetStages(challenge_id);
  return stages ? stages->GetData(order_no) : nullptr;
}

std::shared_ptr<ChallengeCondiitonDataMManager> ChallengeCondiitonDataMManager::createData(
    std::vector<StageRow> rows) {
  auto manager = std::make_shared<ChallengeCondiitonDataMManager>();
  // The sort is stable so that rows of one challenge keep their file order; otherwise the winner
  // among rows with the same stage number could change.
  std::stable_sort(rows.begin(), rows.end(), [](const StageRow& a, const StageRow& b) {
    return a->_challenge_id < b->_challenge_id;
  });
  manager->_data_m_list = std::move(rows);
  // A row whose wide type is not 0, 1 or 2 stays in the manager's own list but is filed under no
  // tab.
  for (const StageRow& row : manager->_data_m_list)
    if (auto* factory = manager->Factory(row->_challenge_wide_type)) factory->AddData(row);
  return manager;
}

// The pointer leads into the manager itself, so it is good only while the manager lives.
ChallengeCondiitonDataMFactoryByType* ChallengeCondiitonDataMManager::Factory(int32_t tab) {
  switch (tab) {
    case 0:
      return &_daily_data_m_factory;
    case 1:
      return &_total_data_m_factory;
    case 2:
      return &_event_data_m_factory;
    default:
      return nullptr;
  }
}

}  // namespace Challenge
