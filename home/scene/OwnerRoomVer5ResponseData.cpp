/*
 * Turns the home's first response into typed lists and flags, and picks the timed rate that
 * applies now. Reading is lenient: an absent key leaves the field's default, an unreadable number
 * is logged and skipped, and the rest is still read. Rate rows keep their times as text and
 * compare them with the clock at each query, so the same stored response can give another answer
 * later.
 */
#include "home/scene/OwnerRoomVer5ResponseData.h"

#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace OwnerRoomVer5 {

namespace {

// A number or its decimal text; anything else is logged and left out.
std::optional<int32_t> ReadNumber(const Value& value, std::string_view key) {
  auto number = NumberText::ParseInt32(value.ToText());
  if (!number) engine::LogWarning("home: first response \"" + std::string(key) + "\" unreadable");
  return number;
}

// Ids are the dictionary's values; its keys are ignored. New ids go after what the list already
// holds, which lets two response keys feed one list.
void AppendIds(const Dict& response, std::string_view key, std::vector<int32_t>& out) {
  const Value* ids = response.Find(key);
  if (!ids) return;
  if (const Dict* dict = ids->TryGetDict()) {
    for (const auto& entry : *dict) {
      if (auto id = ReadNumber(entry.second, key)) out.push_back(*id);
    }
  } else if (!ids->IsNull()) {
    engine::LogWarning("home: first response \"" + std::string(key) + "\" is not a dictionary");
  }
}

void ReadNumberKey(const Dict& response, std::string_view key, auto&& store) {
  const Value* value = response.Find(key);
  if (!value || value->IsNull()) return;
  if (auto number = ReadNumber(*value, key)) store(*number);
}

// An empty text becomes the earliest time, so a rate row without a start has been running since
// ever.
DateTime RowTime(const std::string& text) {
  return text.empty() ? DateTime::MinValue() : TimeManager::String2DateTime(text);
}

}  // namespace

NpcRateData::NpcRateData(const Dict& row) {
  ReadStatus status;
  PITCH_CAST_FIELDS(GetInt, row, status, _rate, _priority);
  _is_tap = CastMethod::GetBoolean(row, "is_tap", false, status);
  PITCH_CAST_FIELDS(GetString, row, status, _start_time, _end_time);
  if (!status.ok()) engine::LogWarning("home: rate row: " + status.error());
}

bool NpcRateData::IsEffective() const {
  if (_end_time.empty()) return false;
  return TimeManager::IsPeriod(RowTime(_start_time), RowTime(_end_time),
                               TimeManager::GetNowDateTime());
}

OwnerRoomVer5ResponseData::OwnerRoomVer5ResponseData(const Dict& response) {
  ReadNumberKey(response, "web_banner_id", [this](int32_t id) { _webControllBannerId = id; });
  AppendIds(response, "test_banner_id_ary", _bannerIdList);
  AppendIds(response, "banner_id_ary", _bannerIdList);
  if (const Value* rows = response.Find("npc_rate_data"); rows && rows->IsDict()) {
    for (const auto& entry : rows->AsDict()) {
      if (const Dict* row = entry.second.TryGetDict()) _npcRateDataList.emplace_back(*row);
    }
  }
  // The key's presence alone decides: a "bg_no_list" that is null or empty still keeps "bg" from
  // being read, and the list stays empty.
  if (response.Contains("bg_no_list")) {
    AppendIds(response, "bg_no_list", _BGImageIdList);
  } else {
    ReadNumberKey(response, "bg", [this](int32_t id) { _BGImageIdList.push_back(id); });
  }
  if (const Value* url = response.Find("page_url"); url && url->IsText()) _pageUrl = url->AsText();
  AppendIds(response, "big_banner_id_ary", _bigBannerIdList);
  ReadNumberKey(response, "is_goto_my_stamem",
                [this](int32_t flag) { _isGotoMyStamem = flag > 0; });
}

std::optional<NpcRateData> OwnerRoomVer5ResponseData::GetNpcRateDataByPriorityFirst() const {
  std::optional<NpcRateData> best;
  for (const NpcRateData& row : _npcRateDataList) {
    // With effective priorities 5, 7, 7 the third row wins, because >= lets an equal one replace
    // the earlier.
    if (row.IsEffective() && (!best || row._priority >= best->_priority)) best = row;
  }
  return best;
}

}  // namespace OwnerRoomVer5
