/*
 * Turns an expedition record text into a user data object and lets it be changed locally. Build
 * runs the parsing constructor and hands the object out only if its status stayed good. Later
 * changes go straight to the fields, and a removal also raises _isNeedLoad.
 */
#include "data/expedition/ExditionUserData.h"

#include <algorithm>
#include <string>

#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "foundation/record/Value.h"
#include "net/codec/ResStrParser.h"

namespace GameLib::ExpeditionData {

ExditionUserData::ExditionUserData(std::string_view text, ReadStatus& status) {
  ResStrParser fields;
  fields.ImportString(text);
  if (fields.Count() < 4) {
    status.Fail("expedition record has " + std::to_string(fields.Count()) + " fields, needs 4");
    return;
  }
  _expeditionLv = fields.GetVal<int32_t>(0);
  const int32_t end_sec = fields.GetVal<int32_t>(1);
  const std::string members = fields.GetVal<std::string>(2);
  _isEndNow = fields.GetVal<int32_t>(3) > 0;
  if (!fields.status()) {
    status.Fail("expedition record: " + fields.status().error());
    return;
  }
  // Zero still counts as running; only a negative value leaves _endTime empty.
  _isNowExpedtion = end_sec >= 0;
  if (_isNowExpedtion) _endTime = TimeManager::ConvToDatetimeFromSquadSec(end_sec);
  // No members is a valid record, so it leaves before the id parser, which refuses an empty piece.
  if (members.empty()) return;
  ResStrParser ids;
  ids.SetSeparator(',');
  ids.ImportString(members);
  for (int i = 0; i < ids.Count(); ++i) _memberList.push_back(ids.GetVal<int32_t>(i));
  if (!ids.status()) status.Fail("expedition members: " + ids.status().error());
}

std::shared_ptr<UserDataSet> ExditionUserData::Build(const Value& value) {
  ReadStatus status;
  auto set = std::make_shared<ExditionUserData>(value.ToText(), status);
  if (!status) {
    engine::LogError("ExditionUserData: " + status.error());
    return nullptr;
  }
  return set;
}

void ExditionUserData::StartExpedition(DateTime end_time) {
  _endTime = end_time;
  _isNowExpedtion = true;
}

// A vacated slot holds -1, so asking for -1 finds it.
bool ExditionUserData::IsExpeditionMember(int32_t man_id) const {
  return std::find(_memberList.begin(), _memberList.end(), man_id) != _memberList.end();
}

// Removing 7 from 5, 7, 9 leaves 5, -1, 9. An id not in the list leaves _isNeedLoad alone.
void ExditionUserData::RemoveExpeditionMenber(int32_t man_id) {
  auto it = std::find(_memberList.begin(), _memberList.end(), man_id);
  if (it == _memberList.end()) return;
  *it = -1;
  _isNeedLoad = true;
}

}  // namespace GameLib::ExpeditionData
