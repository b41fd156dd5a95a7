/*
 * Turns the expedition master file into shared row objects: the loader makes one object per
 * record, has it fill its own fields from the record's dictionary and returns the list.
 */
#include "club/expedition/ExpeditionDataM.h"

#include "data/master/InstallMasterFile.h"
#include "net/codec/CastMethod.h"

namespace Expedition {

void ExpeditionDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _expedition_id, _expedition_lv, _member_num, _boost_param,
                    _need_use_charge, _goods_update_limit, _common_update_limit,
                    _common_reset_use_num, _need_time, _reward_exp);
  PITCH_CAST_FIELDS(GetString, row, status, _reward_item, _lv_up_reward_item);
}

ExpeditionDataM::Rows ExpeditionDataM::LoadGetExpeditionDataMList_fromFile() {
  Rows rows;
  GameLib::ReadInstallMasterRows(FILE_NAME, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<ExpeditionDataM>();
    row->SetData_fromMetaObj(fields, status);
    // Tested only after the cast, so a row with an unreadable field is dropped, not kept half
    // filled.
    if (status) rows.push_back(std::move(row));
  });
  return rows;
}

}  // namespace Expedition
