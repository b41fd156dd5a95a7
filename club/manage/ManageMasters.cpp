/*
 * Reads the facility build master and the build log type master from their installed files into
 * lists of shared row objects. Both loaders go through LoadRows, which creates a row, lets its
 * SetData_fromMetaObj copy the columns, and then checks the read status before keeping it.
 */
#include "club/manage/ManageMasters.h"

#include "data/master/InstallMasterFile.h"
#include "net/codec/CastMethod.h"
#include "net/device/CrashReport.h"

namespace Manage {

namespace {

// The rows of one master in file order; a row that does not read ends the list there, with
// the file's note in the crash report.
template <class Row>
std::vector<std::shared_ptr<Row>> LoadRows(const char* file, const char* note) {
  std::vector<std::shared_ptr<Row>> rows;
  GameLib::ReadInstallMasterRows(file, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<Row>();
    row->SetData_fromMetaObj(fields, status);
    // Checked before the push, so a partly filled row never enters the list. If the third row
    // fails, the two before it are still returned, and the caller learns of the failure only
    // through the crash report.
    if (!status) {
      CrashReport::AddTyousaMsg(note);
      CrashReport::ReportLocalLogicalError("ReadStatus", std::string(file) + ": " + status.error());
      return;
    }
    rows.push_back(std::move(row));
  });
  return rows;
}

}  // namespace

// Nothing here tests `status`; LoadRows looks at it once after the last column. A new column must
// be read with the same `status` for its failure to be noticed.
void ManageBuildDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _man_id = CastMethod::GetInt(row, "man_id", 0, status);
  _type = CastMethod::GetInt(row, "type", 0, status);
  _lv = CastMethod::GetInt(row, "lv", 0, status);
  _need_gold = CastMethod::GetInt(row, "need_gold", 0, status);
  _img = CastMethod::GetString(row, "img", "", status);
  _base_val = CastMethod::GetInt(row, "base_val", 0, status);
  _extend_flg = CastMethod::GetInt(row, "extend_flg", 0, status);
  _build_time = CastMethod::GetInt(row, "build_time", 0, status);
  _speed_use_num = CastMethod::GetInt(row, "speed_use_num", 0, status);
  _game_bg_img = CastMethod::GetInt(row, "game_bg_img", 0, status);
  _add_house = CastMethod::GetInt(row, "add_house", 0, status);
  _staff_num = CastMethod::GetInt(row, "staff_num", 0, status);
  _reward_explain = CastMethod::GetString(row, "reward_explain", "", status);
}

std::vector<std::shared_ptr<ManageBuildDataM>>
ManageBuildDataM::LoadGetManageBuildDataMList_fromFile() {
  // The second argument is just the crash report note; the file that is read is the one in
  // `FILE_NAME`.
  return LoadRows<ManageBuildDataM>(FILE_NAME, "manage_build_data_m.dat");
}

// Follows the same contract as the build rows: fill the fields, and leave judging `status` to
// LoadRows.
void ManageBuildLogTypeDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _man_id = CastMethod::GetInt(row, "man_id", 0, status);
  _type = CastMethod::GetInt(row, "type", 0, status);
  _lv = CastMethod::GetInt(row, "lv", 0, status);
  _min_exp = CastMethod::GetInt(row, "min_exp", 0, status);
  _max_exp = CastMethod::GetInt(row, "max_exp", 0, status);
  _chara_action = CastMethod::GetString(row, "chara_action", "", status);
}

std::vector<std::shared_ptr<ManageBuildLogTypeDataM>>
ManageBuildLogTypeDataM::LoadGetManageBuildLogTypeDataMList_fromFile() {
  return LoadRows<ManageBuildLogTypeDataM>(FILE_NAME, "manage_build_log_type_data_m.dat");
}

}  // namespace Manage
