/*
 * Holds the promotion campaigns as one list of shared containers, with two indexes that store
 * positions in that list. BuildFromMaster fills it from the master file, and
 * SetCodeResponseDataList then attaches the server's counts by event id. That order matters,
 * because a rebuild empties the holder and a state without a container is dropped. The two parsers
 * turn the server's text answers into structs and report a bad field through ReadStatus.
 */
#include "rewards/code/CodeDataManager.h"

#include "data/master/InstallMasterFile.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/FieldText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace {

// Fallback for a missing start or end, in year to second digits. A row without an end_time
// therefore counts as ended for any clock after 2015-11-01.
constexpr const char* kNoDate = "20151101000000";

// A missing field and one that is not a number are treated alike: status fails and 0 is returned,
// so callers must check status before using the value.
int32_t Number(const std::vector<std::string_view>& parts, size_t index, ReadStatus& status) {
  const auto value =
      index < parts.size() ? NumberText::ParseInt32(parts[index]) : std::optional<int32_t>();
  if (!value) status.Fail("field " + std::to_string(index) + " is not a number");
  return value.value_or(0);
}

}  // namespace

void CodeDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _eventId = CastMethod::GetInt(row, "event_id", 0, status);
  _eventName = CastMethod::GetString(row, "event_name", "", status);
  _eventImage = CastMethod::GetString(row, "event_image", "", status);
  _eventText = CastMethod::GetString(row, "event_text", "", status);
  _url = CastMethod::GetString(row, "url", "", status);
  _type = CastMethod::GetInt(row, "type", 0, status);
  _code = CastMethod::GetString(row, "code", "", status);
  // This key is camel case, unlike its snake case neighbours, and has to match the key in the row.
  _codeLimit = CastMethod::GetInt(row, "codeLimit", 0, status);
  _reward = CastMethod::GetString(row, "reward", "", status);
  _uniqueReward = CastMethod::GetString(row, "unique_reward", "", status);
  _postFlg = CastMethod::GetInt(row, "post_flg", 0, status);
  _bannerImage = CastMethod::GetString(row, "banner_image", "", status);
  _bannerText = CastMethod::GetString(row, "banner_text", "", status);
  _platformFlg = CastMethod::GetInt(row, "platform_flg", 0, status);
  _startTime = CastMethod::GetDate(row, "start_time", kNoDate, status);
  _endTime = CastMethod::GetDate(row, "end_time", kNoDate, status);
  _isAppli = CastMethod::GetBoolean(row, "is_appli", false, status);
  _snsId = CastMethod::GetInt(row, "sns_id", 0, status);
  _groupId = CastMethod::GetInt(row, "group_id", 0, status);
}

std::vector<std::shared_ptr<const CodeDataM>> CodeDataM::LoadGetDataMList() {
  std::vector<std::shared_ptr<const CodeDataM>> rows;
  GameLib::ReadInstallMasterRows(kFile, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<CodeDataM>();
    row->SetData_fromMetaObj(fields, status);
    // A row that fails to read is not kept, so no half-filled campaign gets into the list.
    if (status) rows.push_back(std::move(row));
  });
  return rows;
}

// A limit below 1 works like a limit of 1. With _codeLimit 0 a single success completes the
// campaign; with 3, two successes leave it open and the third completes it. Without server counts
// it is never complete.
bool CodeDataContainer::IsComplete() const {
  if (!_codeResponseData || _codeResponseData->_successCount <= 0) return false;
  return _codeDataM->_codeLimit < 1 || _codeResponseData->_successCount >= _codeDataM->_codeLimit;
}

void CodeDataManager::SetCodeDataMList(const std::vector<std::shared_ptr<const CodeDataM>>& rows) {
  for (const auto& row : rows) {
    if (row->_groupId == -1) continue;
    if (_indexDicByEventId.contains(row->_eventId)) {
      engine::LogWarning("code campaign " + std::to_string(row->_eventId) + " listed twice");
      continue;
    }
    // Taken before the push, so it is the new container's index. Positions stay valid because the
    // list only grows until Clear.
    const size_t position = _codeDataContainerList.size();
    _codeDataContainerList.push_back(
        std::make_shared<CodeDataContainer>(CodeDataContainer{row, {}}));
    auto [group, added] = _indexListDicByGroupId.try_emplace(row->_groupId);
    // The map sorts by group id, so the order in which groups first appear is kept separately.
    if (added) _groupOrder.push_back(row->_groupId);
    group->second.push_back(position);
    _indexDicByEventId[row->_eventId] = position;
  }
}

std::optional<std::vector<std::shared_ptr<CodeDataContainer>>>
CodeDataManager::GetCodeDataContainerListByGroupId(int32_t group_id) const {
  const auto it = _indexListDicByGroupId.find(group_id);
  if (it == _indexListDicByGroupId.end()) return std::nullopt;
  // The list is new but shares its containers with the holder, so counts written through it are
  // seen everywhere. A known group has at least one entry, as groups are added together with their
  // first position.
  std::vector<std::shared_ptr<CodeDataContainer>> list;
  for (const size_t position : it->second) list.push_back(_codeDataContainerList[position]);
  return list;
}

std::shared_ptr<CodeDataContainer> CodeDataManager::GetCodeDataContainerByEventId(
    int32_t event_id) const {
  const auto it = _indexDicByEventId.find(event_id);
  return it == _indexDicByEventId.end() ? nullptr : _codeDataContainerList[it->second];
}

// States for campaigns not held are ignored, and a container that is not mentioned keeps the
// counts it had.
void CodeDataManager::SetCodeResponseDataList(const std::vector<CodeResponseData>& states) {
  for (const CodeResponseData& state : states)
    if (const auto container = GetCodeDataContainerByEventId(state._evnetId))
      container->_codeResponseData = state;
}

void CodeDataManager::ClearResponseData() {
  for (const auto& container : _codeDataContainerList) container->_codeResponseData.reset();
  _isEndLoadResponseDataFromDB = false;
}

// The list and its indexes must be emptied together, or old positions would point past the end or
// at other campaigns. The loaded flag falls too, since new containers start without counts.
void CodeDataManager::Clear() {
  _codeDataContainerList.clear();
  _indexListDicByGroupId.clear();
  _groupOrder.clear();
  _indexDicByEventId.clear();
  _isEndLoadResponseDataFromDB = false;
}

void CodeDataManager::BuildFromMaster(const DateTime& time, DateTime& next_refresh) {
  next_refresh = TimeManager::String2DateTime2("20990101000000");
  std::vector<std::shared_ptr<const CodeDataM>> kept;
  for (const auto& row : CodeDataM::LoadGetDataMList()) {
    // The platform test comes first so that a campaign for another platform cannot set
    // next_refresh.
    if (!row->IsValidPlatform()) continue;
    if (!row->IsStart(time)) {
      // With starts at 12:00 and 15:00 and a clock of 10:00, next_refresh ends up at 12:00.
      if (row->_startTime < next_refresh) next_refresh = row->_startTime;
      continue;
    }
    if (!row->IsEnd(time)) kept.push_back(row);
  }
  Clear();
  SetCodeDataMList(kept);
}

// For example, the entries "12 LF 1 LF 0" and "13 LF 0 LF 2", joined by a TAB, give event 12 with
// one success and event 13 with two failures today.
std::vector<CodeResponseData> ParseCodeStates(std::string_view text, ReadStatus& status) {
  std::vector<CodeResponseData> states;
  for (const std::string& entry : Common::SplitText(text, "\t")) {
    const std::vector<std::string_view> parts = FieldText::Split(entry, '\n');
    // Each entry has its own status, so one bad entry does not make the good ones after it look
    // bad.
    ReadStatus entry_status;
    CodeResponseData state{Number(parts, 0, entry_status), Number(parts, 1, entry_status),
                           Number(parts, 2, entry_status)};
    if (entry_status)
      states.push_back(state);
    else
      status.Fail("code state \"" + entry + "\": " + entry_status.error());
  }
  return states;
}

CodeEntryAnswer ParseCodeEntry(std::string_view text, ReadStatus& status) {
  const std::vector<std::string_view> lines = FieldText::Split(text, '\n');
  CodeEntryAnswer answer;
  answer._errorCode = Number(lines, 1, status);
  answer._message = lines.size() > 2 ? std::string(lines[2]) : std::string();
  answer._successCount = Number(lines, 3, status);
  answer._failureCountToday = Number(lines, 4, status);
  return answer;
}
