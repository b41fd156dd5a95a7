#pragma once

// Promotion code campaigns: the master rows of "db/code_data_m.dat", the server's counts per
// campaign and the holder with its indexes by menu group and by event id.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class CodeDataM {
 public:
  static constexpr const char* kFile = "db/code_data_m.dat";

  int32_t _eventId = 0;
  std::string _eventName;
  std::string _eventImage;
  std::string _eventText;
  std::string _url;
  int32_t _type = 0;
  // Never shown or logged.
  std::string _code;
  int32_t _codeLimit = 0;
  std::string _reward;
  std::string _uniqueReward;
  int32_t _postFlg = 0;
  std::string _bannerImage;
  std::string _bannerText;
  int32_t _platformFlg = 0;
  DateTime _startTime;
  DateTime _endTime;
  bool _isAppli = false;
  int32_t _snsId = 0;
  int32_t _groupId = 0;

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  bool IsInPeriod(const DateTime& time) const { return _startTime <= time && time <= _endTime; }
  bool IsStart(const DateTime& time) const { return _startTime <= time; }
  bool IsEnd(const DateTime& time) const { return _endTime < time; }
  bool IsValidPlatform() const { return (_platformFlg & 2) != 0; }
  // Every row of the master in file order; the rows before a bad one.
  static std::vector<std::shared_ptr<const CodeDataM>> LoadGetDataMList();
};

struct CodeResponseData {
  int32_t _evnetId = 0;
  int32_t _successCount = 0;
  int32_t _failureCountToday = 0;
};

struct CodeDataContainer {
  std::shared_ptr<const CodeDataM> _codeDataM;
  std::optional<CodeResponseData> _codeResponseData;

  // The user has used up the campaign's entries.
  bool IsComplete() const;
};

class CodeDataManager {
 public:
  // Rows of group -1 stay out; a second row of an event id already held is left out (logged).
  void SetCodeDataMList(const std::vector<std::shared_ptr<const CodeDataM>>& rows);
  // None for a group it does not hold.
  std::optional<std::vector<std::shared_ptr<CodeDataContainer>>> GetCodeDataContainerListByGroupId(
      int32_t group_id) const;
  std::shared_ptr<CodeDataContainer> GetCodeDataContainerByEventId(int32_t event_id) const;
  std::vector<int32_t> GetGroupIdList() const { return _groupOrder; }
  std::vector<std::shared_ptr<CodeDataContainer>>& GetCodeDataContainerList() {
    return _codeDataContainerList;
  }
  void SetCodeResponseDataList(const std::vector<CodeResponseData>& states);
  void ClearResponseData();
  void Clear();
  bool IsEndLoadResponseDataFromDB() const { return _isEndLoadResponseDataFromDB; }
  void EndLoadResponseDataFromDB() { _isEndLoadResponseDataFromDB = true; }

  // The campaigns offered now from the master: on this platform, started and not ended at
  // `time`; `next_refresh` gets the earliest start not reached yet (2099-01-01 without one).
  void BuildFromMaster(const DateTime& time, DateTime& next_refresh);

 private:
  std::vector<std::shared_ptr<CodeDataContainer>> _codeDataContainerList;
  std::map<int32_t, std::vector<size_t>> _indexListDicByGroupId;
  std::vector<int32_t> _groupOrder;
  std::map<int32_t, size_t> _indexDicByEventId;
  bool _isEndLoadResponseDataFromDB = false;
};

// "response_str" of the campaign-state request: entries separated by TAB, each three numbers
// separated by LF. A bad entry fails `status` and is left out.
std::vector<CodeResponseData> ParseCodeStates(std::string_view text, ReadStatus& status);

// "response_str" of a code entry: line 0 unread, then error code, message, successes, failures
// today.
struct CodeEntryAnswer {
  int32_t _errorCode = -1;
  std::string _message;
  int32_t _successCount = 0;
  int32_t _failureCountToday = 0;
};
CodeEntryAnswer ParseCodeEntry(std::string_view text, ReadStatus& status);
