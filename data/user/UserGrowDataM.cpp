#include "data/user/UserGrowDataM.h"

#include "engine/io/Log.h"
#include "net/codec/CastMethod.h"

bool UserGrowDataM::SetData_fromMetaObj(const Dict& data) {
  ReadStatus status;
  _lv = CastMethod::GetInt(data, "lv", 0, status);
  _exp = CastMethod::GetLong(data, "exp", 0, status);
  PITCH_CAST_FIELDS(GetInt, data, status, _add_act_max, _add_friend_max);
  if (!status) engine::LogError("UserGrowDataM: " + status.error());
  return status.ok();
}
