#pragma once

// The scout history as the server sends it: the scout actions, newest first, and one row per
// drawn player; the number of past actions the history keeps.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/object/ObjectManager.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"

// One scout action: its players are objects whose id is the packed appearance id and whose
// count is the player's rarity.
class ScoutLogResponseData {
 public:
  ScoutLogResponseData(int32_t work_id, std::string scout_name,
                       std::vector<ObjectManager::ObjectData> object_data_list, DateTime scout_time)
      : _workId(work_id),
        _scoutName(std::move(scout_name)),
        _objectDataList(std::move(object_data_list)),
        _scoutTime(scout_time) {}

  int32_t WorkId() const { return _workId; }
  const std::string& ScoutName() const { return _scoutName; }
  const std::vector<ObjectManager::ObjectData>& ObjectDataList() const { return _objectDataList; }
  DateTime ScoutTime() const { return _scoutTime; }

 private:
  int32_t _workId;
  std::string _scoutName;
  std::vector<ObjectManager::ObjectData> _objectDataList;
  DateTime _scoutTime;
};

// One row: one drawn player of an action.
class ScoutLogResponseRecordData {
 public:
  ScoutLogResponseRecordData(std::shared_ptr<const ScoutLogResponseData> action, std::size_t index)
      : _scoutLogResponseData(std::move(action)), _objectDataListId(index) {}

  int32_t WorkId() const { return _scoutLogResponseData->WorkId(); }
  const std::string& ScoutName() const { return _scoutLogResponseData->ScoutName(); }
  DateTime ScoutTime() const { return _scoutLogResponseData->ScoutTime(); }
  const ObjectManager::ObjectData& ObjectData() const {
    return _scoutLogResponseData->ObjectDataList()[_objectDataListId];
  }

 private:
  std::shared_ptr<const ScoutLogResponseData> _scoutLogResponseData;
  std::size_t _objectDataListId;
};

class ScoutLogResponse {
 public:
  // The reply text: line 2 the actions ('\t' between them, '\r' between their fields), line 3
  // the limit. An action that does not read is logged and left out; the others stand.
  void Setup(std::string_view text);

  const std::vector<ScoutLogResponseRecordData>& GetScoutLogResponseRecordDataList() const {
    return _scoutLogResponseRecordDataList;
  }
  int32_t GetLimitNum() const { return _limitNum; }

 private:
  std::vector<ScoutLogResponseRecordData> _scoutLogResponseRecordDataList;
  int32_t _limitNum = 0;
};

class ScoutLogDataManager {
 public:
  // Parses the reply's "response_data"; a reply without it gives an empty log.
  void SetupResponseData(const Dict& response_data);
  const ScoutLogResponse& GetScoutLogResponse() const { return _scoutLogResponse; }

 private:
  ScoutLogResponse _scoutLogResponse;
};
