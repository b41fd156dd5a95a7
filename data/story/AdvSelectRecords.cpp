/*
 * Reads a league prologue's fields by key, giving the caller's status to each read.
 */
#include "data/story/AdvSelectRecords.h"

#include "net/codec/CastMethod.h"

void AdvPrologue::SetData_fromMetaObj(const Dict& meta, ReadStatus& status) {
  _adv_id = CastMethod::GetString(meta, "adv_id", "", status);
  _adv_flg = CastMethod::GetBoolean(meta, "adv_flg", false, status);
  PITCH_CAST_FIELDS(GetInt, meta, status, _event_id, _type);
}
