/*
 * Reads the shared heroine fields through the base class, then the exhibition and side ids.
 */
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"

#include "net/codec/CastMethod.h"

void TeamBtlCharaSpDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  ReadShared(meta_obj, status);
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _exhibition_id, _team_id);
  pause(status);
}
