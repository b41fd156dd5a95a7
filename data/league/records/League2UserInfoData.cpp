/*
 * Fills an owner summary from a record and answers small questions about it, with fallbacks for a
 * hidden level and for events without points.
 */
#include "data/league/records/League2UserInfoData.h"

#include "engine/io/Log.h"
#include "net/codec/CastMethod.h"

void League2UserInfoData::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  _owner_user_id = CastMethod::GetInt(meta_obj, "owner_user_id", 0, status);
  // The number is cast without a range check; isNpc is true for 1 alone.
  _owner_type = static_cast<OWNER_TYPE>(CastMethod::GetInt(meta_obj, "owner_type", 0, status));
  _owner_lv = CastMethod::GetInt(meta_obj, "owner_lv", 0, status);
  PITCH_CAST_FIELDS(GetString, meta_obj, status, _owner_name, _owner_team_name, _owner_login_time);
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _captain_chara_id, _captain_chara_pose,
                    _captain_chara_costume, _captain_chara_man_id);
  // An id of 0 is what IsEmpty tests. It is only logged, and the status is left alone.
  if (_captain_chara_id == 0) {
    engine::LogWarning("Error:_owner_user_id=" + std::to_string(_owner_user_id) +
                       ":chara_id:_captain_chara_id");
  }
}

std::string League2UserInfoData::GetOwnerLvStr() const {
  return _owner_lv < 0 ? "??" : std::to_string(_owner_lv);
}

int32_t League2UserInfoData::GetEventPoint(int32_t event_id) const {
  const auto it = _event_point_map.find(event_id);
  return it == _event_point_map.end() ? 0 : it->second;
}
