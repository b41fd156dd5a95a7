#include "data/league/teambattle/TeamBtlCharaSpDataM.h"

#include "net/codec/CastMethod.h"

void TeamBtlCharaSpDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  ReadShared(meta_obj, status);
  _exhibition_id = CastMethod::GetInt(meta_obj, "exhibition_id", 0, status);
  _team_id = CastMethod::GetInt(meta_obj, "team_id", 0, status);
  pause(status);
}
