#pragma once

// The challenge masters: one stage row per stage ("db/challenge_condition_data_m.dat") and one
// type row per challenge ("db/challenge_type_data_m.dat"), and the stage rows filed by tab,
// challenge and stage number. Read afresh each time the challenge scene starts.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/object/ObjectData.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "missions/MissionMasterRows.h"
#include "net/codec/ReadStatus.h"

namespace Challenge {

class ChallengeCondiitonDataM {
 public:
  static constexpr const char* FILE_NAME = "db/challenge_condition_data_m.dat";

  // The kept stage rows in file order: in period at `now` and not excluded. A row that does
  // not read (a date or a reward of another type) ends the table there.
  static std::vector<std::shared_ptr<ChallengeCondiitonDataM>>
  LoadGetChallengeCondiitonDataMList_fromFile(DateTime now, const std::vector<int32_t>& excluded);
  static std::vector<std::shared_ptr<ChallengeCondiitonDataM>> ReadTable(
      const Dict& table, DateTime now, const std::vector<int32_t>& excluded);

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // Both ends included; an empty start is the least time, an empty end never in period.
  bool IsInPeriod(DateTime time) const;

  int32_t _challenge_id = 0;
  int32_t _order_no = 0;
  int32_t _condition_value = 0;
  int32_t _obj_id = 0;
  int32_t _challenge_wide_type = 0;
  std::string _reward;
  std::string _start_date;
  std::string _end_date;
  std::shared_ptr<GameLib::ObjectData> _reward_obj_data;
};

using StageRow = std::shared_ptr<ChallengeCondiitonDataM>;

class ChallengeTypeDataM : public Missions::GoalTypeTexts {
 public:
  static constexpr const char* FILE_NAME = "db/challenge_type_data_m.dat";

  static std::vector<std::shared_ptr<ChallengeTypeDataM>> LoadGetChallengeTypeDataMList_fromFile();
  static std::vector<std::shared_ptr<ChallengeTypeDataM>> ReadTable(const Dict& table);

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  int32_t _challenge_id = 0;
  std::string _unit;
};

// The stages of one challenge by stage number; the first row of a number wins.
class ChallengeCondiitonDataMDictoinaryByOrderNo {
 public:
  void AddData(const StageRow& row);
  StageRow GetData(int32_t order_no) const;

  std::vector<std::pair<int32_t, StageRow>> _challenge_condiiton_data_m_dic;
};

// The stages of one tab, and its challenges in the order they first came.
class ChallengeCondiitonDataMFactoryByType {
 public:
  void AddData(const StageRow& row);
  StageRow GetData(int32_t challenge_id, int32_t order_no) const;
  const ChallengeCondiitonDataMDictoinaryByOrderNo* GetStages(int32_t challenge_id) const;

  std::vector<StageRow> _data_m_list;
  std::vector<std::pair<int32_t, ChallengeCondiitonDataMDictoinaryByOrderNo>>
      _data_dic_by_order_no_dic;
};

class ChallengeCondiitonDataMManager {
 public:
  // Sorts `rows` by challenge id and files each by its wide type (0 daily, 1 total, 2 event).
  static std::shared_ptr<ChallengeCondiitonDataMManager> createData(std::vector<StageRow> rows);
  // The factory of a tab, or none for another value.
  ChallengeCondiitonDataMFactoryByType* Factory(int32_t tab);

  std::vector<StageRow> _data_m_list;
  ChallengeCondiitonDataMFactoryByType _daily_data_m_factory;
  ChallengeCondiitonDataMFactoryByType _total_data_m_factory;
  ChallengeCondiitonDataMFactoryByType _event_data_m_factory;
};

// A master table from the install folder; none (logged) when missing or unreadable.
std::optional<Dict> LoadMissionMaster(const char* file_name);

}  // namespace Challenge
