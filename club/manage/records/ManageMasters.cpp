/*
 * Reads the two club masters into lists of shared row objects. Both public loaders go through
 * LoadRows, which makes a fresh row for each record, lets the row's SetData_fromMetaObj fill it,
 * and keeps it only if every field read well.
 */
#include "club/manage/records/ManageMasters.h"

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
    // The row is filled before the status is checked, so a half-read row is dropped here and never
    // reaches the list.
    row->SetData_fromMetaObj(fields, status);
    if (!status) {
      CrashReport::AddTyousaMsg(note);
      CrashReport::ReportLocalLogicalError("ReadStatus", std::string(file) + ": " + status.error());
      // no
      return;
    }
    // Rows are shared pointers, so ManageTables can hold them after this list is gone.
    rows.push_back(std::move(row));
  });
  return rows;
}

}  // namespace

void ManageBuildDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  // The macro casts integer columns with GetInt; the two text columns are read separately with
  // GetString, which splits the integers into two groups.
  PITCH_CAST_FIELDS(GetInt, row, status, _man_id, _type, _lv, _need_gold);
  _img = CastMethod::GetString(row, "img", "", status);
  PITCH_CAST_FIELDS(GetInt, row, status, _base_val, _extend_flg, _build_time, _speed_use_num,
                    _game_bg_img, _add_house, _staff_num);
  _reward_explain = CastMethod::GetString(row, "reward_explain", "", status);
}

std::vector<std::shared_ptr<ManageBuildDataM>>
ManageBuildDataM::LoadGetManageBuildDataMList_fromFile() {
  return LoadRows<ManageBuildDataM>(FILE_NAME, "manage_build_data_m.dat");
}

void ManageBuildLogTypeDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _man_id, _type, _lv, _min_exp, _max_exp);
  _chara_action = CastMethod::GetString(row, "chara_action", "", status);
}

std::vector<std::shared_ptr<ManageBuildLogTypeDataM>>
ManageBuildLogTypeDataM::LoadGetManageBuildLogTypeDataMList_fromFile() {
  return LoadRows<ManageBuildLogTypeDataM>(FILE_NAME, "manage_build_log_type_data_m.dat");
}

}  // namespace Manage
