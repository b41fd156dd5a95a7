/*
 * Fills the growth fields from a dictionary, with one status gathering the errors of the reads.
 */
#include "data/UserGrowDataM.h"

#include "engine/io/Log.h"
#include "net/codec/CastMethod.h"

bool UserGrowDataM::SetData_fromMetaObj(const Dict& data) {
  ReadStatus status;
  _lv = CastMethod::GetInt(data, "lv", 0, status);
  _exp = CastMethod::GetLong(data, "exp", 0, status);
  _add_act_max = CastMethod::GetInt(data, "add_act_max", 0, status);
  _add_friend_max = CastMethod::GetInt(data, "add_friend_max", 0, status);
  // Checked once after the reads, so the fields have already been assigned when false is returned.
  if (!status) engine::LogError("UserGrowDataM: " + status.error());
  return status.ok();
}
