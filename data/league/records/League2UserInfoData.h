#pragma once

// The summary of another owner (a match's opponent, a rental card's owner, a friend) with the
// owner's captain heroine.

#include <cstdint>
#include <map>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class League2UserInfoData {
 public:
  enum class OWNER_TYPE : int32_t { USER = 0, NPC = 1 };

  // Absent or null keys keep the defaults; a number that does not read fails `status`. A
  // summary without a captain is logged and kept.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  bool isNpc() const { return _owner_type == OWNER_TYPE::NPC; }
  bool IsEmpty() const { return _captain_chara_id == 0; }
  // "??" for a negative level.
  std::string GetOwnerLvStr() const;
  // 0 for an event without points (the readers fill no points).
  int32_t GetEventPoint(int32_t event_id) const;

  int32_t GetOwnerUserId() const { return _owner_user_id; }
  OWNER_TYPE GetOwnerType() const { return _owner_type; }
  const std::string& GetOwnerName() const { return _owner_name; }
  const std::string& GetOwnerTeamName() const { return _owner_team_name; }
  const std::string& GetOwnerLoginTimeStr() const { return _owner_login_time; }
  int32_t GetCaptainCharaId() const { return _captain_chara_id; }
  int32_t GetCaptainCharaPose() const { return _captain_chara_pose; }
  int32_t GetCaptainCharaCostume() const { return _captain_chara_costume; }
  int32_t GetCaptainCharaManId() const { return _captain_chara_man_id; }

  int32_t _owner_user_id = 0;
  OWNER_TYPE _owner_type = OWNER_TYPE::USER;
  int32_t _owner_lv = 0;
  std::string _owner_name;
  std::string _owner_team_name;
  std::string _owner_login_time;
  int32_t _captain_chara_id = 0;
  int32_t _captain_chara_pose = 0;
  int32_t _captain_chara_costume = 0;
  int32_t _captain_chara_man_id = 0;
  std::map<int32_t, int32_t> _event_point_map;
};
