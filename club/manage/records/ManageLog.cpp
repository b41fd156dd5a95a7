/*
 * Parses the club log text into one list of entries per facility and answers lookups on it. The
 * text is nested: outer fields, then '#' between facility blocks, '|' between entries and ','
 * inside an entry. A read that fails stops the parse through `status`, with the entries before it
 * already stored.
 */
#include "club/manage/records/ManageLog.h"

#include <string>

#include "club/manage/records/StdManage.h"
#include "data/user/UserDataSetBuild.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ResStrParser.h"

namespace Manage2 {

void ManageLog::SetResponseStr(std::string_view responseStr, ReadStatus& status) {
  ResStrParser fields;
  fields.ImportString(responseStr);
  // The first field is read only to step past it to the valid time.
  fields.GetValInc<int32_t>();
  _validTime = fields.GetValInc<DateTime>();
  for (int32_t type = Manage::StdManage::COMPANY; type <= Manage::StdManage::CLUBHOUSE; ++type)
    _typeLogDic[type];
  const std::string entries = fields.GetValInc<std::string>();
  if (!fields.status()) {
    status.Fail("club log: " + fields.status().error());
    return;
  }
  if (entries.empty()) return;
  ResStrParser blocks;
  blocks.SetSeparator('#');
  blocks.ImportString(entries);
  // The position of a block is its facility type, so the limit keeps the types within 0 to 2.
  if (blocks.Count() > Manage::StdManage::FACILITY_NUM) {
    status.Fail("club log: " + std::to_string(blocks.Count()) + " blocks, at most 3");
    return;
  }
  // For "#5,7,20,<time>" block 0 is empty and skipped, and block 1 (STADIUM) gets one entry with
  // card 5, action 7 and experience 20.
  for (int32_t block = 0; block < blocks.Count(); ++block) {
    const std::string text = blocks.GetVal<std::string>(block);
    if (text.empty()) continue;
    ResStrParser rows;
    rows.SetSeparator('|');
    rows.ImportString(text);
    for (int r = 0; r < rows.Count(); ++r) {
      ResStrParser row;
      row.SetSeparator(',');
      row.ImportString(rows.GetVal<std::string>(r));
      ManageLogUserDataI entry;
      entry._type = block;
      entry._chara_id = row.GetValInc<int32_t>();
      entry._act_man_id = row.GetValInc<int32_t>();
      entry._get_exp = row.GetValInc<int32_t>();
      entry._createTime = row.GetValInc<DateTime>();
      if (!row.status()) {
        status.Fail("club log: block " + std::to_string(block) + " entry " + std::to_string(r) +
                    ": " + row.status().error());
        return;
      }
      _typeLogDic[block].push_back(entry);
    }
  }
}

std::shared_ptr<GameLib::UserDataSet> ManageLog::Build(const Value& value) {
  return GameLib::BuildUserDataSet<ManageLog>(value, "ManageLog");
}

const std::vector<ManageLog::ManageLogUserDataI>& ManageLog::GetLogDataList(int32_t type) const {
  // The result is a reference, so the empty list has to outlive the call.
  static const std::vector<ManageLogUserDataI> none;
  const auto it = _typeLogDic.find(type);
  return it == _typeLogDic.end() ? none : it->second;
}

bool ManageLog::IsValid() const {
  // The comparison is strict: at _validTime itself the log is already out of date.
  return TimeManager::GetNowDateTime() < _validTime;
}

}  // namespace Manage2
