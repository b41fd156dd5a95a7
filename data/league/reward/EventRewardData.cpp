/*
 * Loads reward thresholds from a master file into a bank and reads the user's progress record. A
 * load passes the file's rows on to the row reader, which filters them by event and swaps in the
 * new list only when the whole table reads. The progress record's event and reward ids are then
 * the keys for finding the threshold worked towards.
 */
#include "data/league/reward/EventRewardData.h"

#include "data/master/MasterTableRead.h"
#include "data/user/UserData.h"
#include "foundation/common/Common.h"
#include "net/codec/AJStrParser.h"
#include "net/codec/CastMethod.h"
#include "net/codec/KstFile.h"

void EventRewardDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _event_id, _reward_id);
  _point = CastMethod::GetLong(meta_obj, "point", 0, status);
  _item_data_str = CastMethod::GetString(meta_obj, "item_data", "", status);
  // Must come after the text is stored, since the list is built from it.
  pause();
}

void EventRewardDataM::pause() {
  _item_data_list = RewardNode::CreateRewardNodeList_fromStr(_item_data_str);
}

const RewardNode* EventRewardDataM::GetItemDataFirstNode() const {
  return _item_data_list.empty() ? nullptr : &_item_data_list.front();
}

ReadStatus EventRewardDataM_Bank::Load_KSTFile(const std::string& kst_file_path,
                                               int32_t filter_event_id) {
  // Clearing first means a file that cannot be read leaves no rows of an earlier load.
  Clear();
  int error = 0;
  std::string reason;
  const std::optional<Dict> rows = KstFile::LoadLocalDBFile_toDicionary(
      kst_file_path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  ReadStatus status;
  if (!rows) {
    status.Fail(kst_file_path + ": error " + std::to_string(error) + ": " + reason);
    return status;
  }
  return Load_fromRows(*rows, filter_event_id);
}

ReadStatus EventRewardDataM_Bank::Load_fromRows(const Dict& rows, int32_t filter_event_id) {
  std::vector<EventRewardDataM> kept;
  ReadStatus status = GameLib::ForEachMasterRow(rows, [&](const Dict& row, ReadStatus& row_status) {
    EventRewardDataM data;
    data.SetData_fromMetaObj(row, row_status);
    // The event id is known only once the row is read, so the filter comes after the read. With
    // filter 12 only rows of event 12 stay; with -1 all do.
    if (filter_event_id < 0 || filter_event_id == data._event_id) {
      kept.push_back(std::move(data));
    }
  });
  // One failed row discards the kept ones too, so the bank is never half loaded.
  _data_list = status ? std::move(kept) : std::vector<EventRewardDataM>();
  return status;
}

// The pointer aims into the bank's vector and is valid only until the next load or Clear.
const EventRewardDataM* EventRewardDataM_Bank::GetData(int32_t event_id, int32_t reward_id) const {
  for (const EventRewardDataM& row : _data_list) {
    if (row._event_id == event_id && row._reward_id == reward_id) return &row;
  }
  return nullptr;
}

void EventRewardDataI::SetData_fromStr(std::string_view str, ReadStatus& status) {
  AJStrParser parser;
  if (!parser.ImportString(str) || parser.Count() < 3) {
    status.Fail("event reward record \"" + std::string(str) + "\" is not \"AJ\" and three values");
    return;
  }
  // The first value is not used.
  const int32_t event_id = parser.GetVal<int32_t>(1);
  const int32_t now_reward_id = parser.GetVal<int32_t>(2);
  if (!parser.status()) {
    status.Fail("event reward record \"" + std::string(str) + "\": " + parser.status().error());
    return;
  }
  _user_id = UserData::GetUserId();
  _event_id = event_id;
  _now_reward_id = now_reward_id;
}
