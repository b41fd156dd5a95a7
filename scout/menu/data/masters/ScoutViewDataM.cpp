/*
 * Loads each set's background id and indexes the rows by set id.
 */
#include "scout/menu/data/masters/ScoutViewDataM.h"

#include "net/codec/CastMethod.h"

void ScoutViewDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _setId = CastMethod::GetInt(row, "set_id", 0, status);
  _bgId = CastMethod::GetInt(row, "bg_id", 0, status);
}

void ScoutViewDataMManager::Init() {
  // Reset clears the old index first; rows already handed out live on through their shared
  // pointers.
  _rows.Reset(Gacha::ReadScoutMasterRows<ScoutViewDataM>(kFile), &ScoutViewDataM::SetId);
}
