/*
 * Turns event-heroine master rows into shared read-only records grouped by heroine, and picks the
 * ones that apply to a heroine in a given pose and costume. SetEventCharaData parses a whole batch
 * before it takes the lock, so a bad row leaves the map untouched. GetEventCharaDataAry takes the
 * row pointers out under the lock, drops rows whose event is closed, and stamps the adjustment on
 * copies. GetParam later combines that adjustment with the rarity addition.
 */
#include "data/event/EventCharaData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/chara/CharaKeys.h"
#include "data/event/EventMasterDataHolder.h"
#include "data/master/MasterRowRead.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace {

// "3,10|5,20" gives {3: 10, 5: 20}. The piece "3" has one part and is skipped, but "3,x" has two
// and fails the row. Pairs read before a failure stay in `out`.
void ReadParamRarity(const Dict& row, std::map<int32_t, int32_t>& out, ReadStatus& status) {
  const Value* value = row.Find("param_rarity");
  if (!value || value->IsNull()) return;
  for (const std::string& piece : CommonText::SplitText(value->ToText(), "|")) {
    const std::vector<std::string> pair = CommonText::SplitText(piece, ",");
    if (pair.size() != 2) continue;
    const auto rarity = NumberText::ParseInt32(pair[0]);
    const auto addition = NumberText::ParseInt32(pair[1]);
    if (!rarity || !addition) {
      status.Fail("\"param_rarity\" pair \"" + piece + "\" is not two integers");
      return;
    }
    if (!out.emplace(*rarity, *addition).second) {
      status.Fail("\"param_rarity\" lists rarity " + pair[0] + " twice");
      return;
    }
  }
}

}  // namespace

EventCharaData::EventCharaData(const Dict& row, ReadStatus& status) {
  namespace Read = MasterRowRead;
  const int32_t packed = Read::ParsedInt(row, "chara_id", -1, status);
  // A negative id, as for an absent column, is not unpacked: heroine, pose and costume stay -1 and
  // the row is grouped under -1.
  if (packed >= 0) {
    const Dict parts = StdChara::CharaFormat(packed);
    _chara_id = parts["chara_id"].AsInt32();
    _pose = parts["pose"].AsInt32();
    _costume = parts["costume"].AsInt32();
  }
  _event_id = Read::ParsedInt(row, "event_id", -1, status);
  _type = Read::ParsedInt(row, "type", -1, status);
  _param = Read::ParsedInt(row, "param", -1, status);
  ReadParamRarity(row, _param_rarity, status);
}

bool EventCharaData::IsPeriod() const {
  // An event without a master row counts as closed.
  const EventMasterDataHolder::Row master =
      EventMasterDataHolder::GetInstance()->GetData(_event_id);
  return master && master->IsOpen(TimeManager::GetNowDateTime());
}

int32_t EventCharaData::GetParam(int32_t rarity) const {
  // Summed wide: the master's numbers are not trusted to stay within 32 bits together.
  int64_t sum = _param;
  if (const auto it = _param_rarity.find(rarity); it != _param_rarity.end()) sum += it->second;
  const auto v = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
  // Only the part above 100 is scaled: 130 plus a rarity addition of 20 is 150, and an adjustment
  // of 50 makes it 50 * 50 / 100 + 100 = 125.
  if (v <= 100) return v;
  // Returning the integer here keeps large values exact, which a trip through float would round.
  if (_param_adj_value == 100.0f) return v;
  return static_cast<int32_t>(std::floor(static_cast<float>(v - 100) * _param_adj_value / 100.0f)) +
         100;
}

ReadStatus EventCharaDataMgr::SetEventCharaData(const Dict& rows) {
  ReadStatus status;
  std::vector<Row> built;
  built.reserve(rows.size());
  for (const auto& [key, value] : rows) {
    static const Dict kEmptyRow;
    const Dict* row = value.TryGetDict();
    built.push_back(std::make_shared<const EventCharaData>(row ? *row : kEmptyRow, status));
    if (!status) {
      ReadStatus failed;
      failed.Fail("row " + key + ": " + status.error());
      return failed;
    }
  }
  std::lock_guard lock(_mutex);
  for (Row& row : built) {
    _eventCharaDataDict[row->_chara_id].push_back(std::move(row));
  }
  return status;
}

// Returns a copy of the pointer list, so the caller can walk it and query the event master without
// holding this lock.
std::vector<EventCharaDataMgr::Row> EventCharaDataMgr::RowsOf(int32_t chara_id) const {
  std::lock_guard lock(_mutex);
  const auto it = _eventCharaDataDict.find(chara_id);
  return it == _eventCharaDataDict.end() ? std::vector<Row>() : it->second;
}

EventCharaRows EventCharaDataMgr::GetEventCharaDataAry(int32_t chara_id, int32_t pose,
                                                       int32_t costume,
                                                       bool possession_check_flg) const {
  EventCharaRows result;
  for (const Row& shared : RowsOf(chara_id)) {
    if (!shared->IsPeriod()) continue;
    const bool same_costume = shared->_pose == pose && shared->_costume == costume;
    if (!possession_check_flg && !same_costume) continue;
    // The shared row is const and visible to other threads, so the adjustment goes on a copy.
    EventCharaData row = *shared;
    row._param_adj_value = same_costume ? 100.0f : 50.0f;
    const int32_t type = row._type;
    // Pose and costume do not decide between two rows of one event and type: the one added later
    // wins, in the earlier one's position.
    result[row._event_id].insert_or_assign(type, std::move(row));
  }
  return result;
}

}  // namespace GameLib
