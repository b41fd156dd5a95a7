#include "club/expedition/ExpeditionDataM.h"

#include "data/master/InstallMasterFile.h"
#include "net/codec/CastMethod.h"

namespace Expedition {

void ExpeditionDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _expedition_id = CastMethod::GetInt(row, "expedition_id", 0, status);
  _expedition_lv = CastMethod::GetInt(row, "expedition_lv", 0, status);
  _member_num = CastMethod::GetInt(row, "member_num", 0, status);
  _boost_param = CastMethod::GetInt(row, "boost_param", 0, status);
  _need_use_charge = CastMethod::GetInt(row, "need_use_charge", 0, status);
  _goods_update_limit = CastMethod::GetInt(row, "goods_update_limit", 0, status);
  _common_update_limit = CastMethod::GetInt(row, "common_update_limit", 0, status);
  _common_reset_use_num = CastMethod::GetInt(row, "common_reset_use_num", 0, status);
  _need_time = CastMethod::GetInt(row, "need_time", 0, status);
  _reward_exp = CastMethod::GetInt(row, "reward_exp", 0, status);
  _reward_item = CastMethod::GetString(row, "reward_item", "", status);
  _lv_up_reward_item = CastMethod::GetString(row, "lv_up_reward_item", "", status);
}

ExpeditionDataM::Rows ExpeditionDataM::LoadGetExpeditionDataMList_fromFile() {
  Rows rows;
  GameLib::ReadInstallMasterRows(FILE_NAME, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<ExpeditionDataM>();
    row->SetData_fromMetaObj(fields, status);
    if (status) rows.push_back(std::move(row));
  });
  return rows;
}

}  // namespace Expedition
