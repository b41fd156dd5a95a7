#include "data/story/AdvSelectRecords.h"

#include "net/codec/CastMethod.h"

void AdvPrologue::SetData_fromMetaObj(const Dict& meta, ReadStatus& status) {
  _adv_id = CastMethod::GetString(meta, "adv_id", "", status);
  _adv_flg = CastMethod::GetBoolean(meta, "adv_flg", false, status);
  _event_id = CastMethod::GetInt(meta, "event_id", 0, status);
  _type = CastMethod::GetInt(meta, "type", 0, status);
}
