#pragma once

// One formation slot of a field player: where it starts, its position type and category, the
// AI kind that steers it and the formation's tuning values for that place.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

class Dict;

namespace LeagueGame2 {

enum class POSITION_TYPE : int32_t {
  FW = 0,
  MF = 1,
  DF = 2,
  GK = 3,
  FW_CF = 4,
  FW_WG = 5,
  FW_ST = 6,
  MF_OMF = 7,
  MF_DMF = 8,
  MF_SMF = 9,
  MF_CMF = 10,
  DF_CB = 11,
  DF_SB = 12,
  DF_SW = 13,
};

enum class POSITION_CATEGORY : int32_t { FW = 0, MF = 1, DF = 2, GK = 3 };

class FormationData {
 public:
  // Fills the slot from one slot record of the start response. A record without "postion",
  // "x" or "y", or with a malformed whole number, leaves the slot as far as it was read and
  // returns the reason; an empty text means the record was read.
  std::string Set(const Dict* record);
  // A side that does not attack right sees the records mirrored through the centre spot.
  void StartupSetPos(bool is_atk_right);

  static POSITION_CATEGORY toCategory(POSITION_TYPE type);
  // The card model's position for the slot's category (FW 0 .. GK 3).
  int32_t ToStdCharaPosition() const;

  engine::Vec2 GetPos() const { return _pos; }
  POSITION_TYPE GetPositionType() const { return _pos_type; }
  POSITION_CATEGORY GetPositionCategory() const { return _pos_category; }
  const std::string& GetAiName() const { return _ai_name; }
  const std::string& GetPosition() const { return _position; }
  int32_t GetFormationId() const { return _formation_id; }
  void SetFormationId(int32_t id) { _formation_id = id; }
  int32_t GetPositionIndex() const { return _position_index; }
  engine::Vec2 GetListPos() const { return _list_pos; }
  float GetMapSpeed() const { return _map_speed; }
  float GetShootRange() const { return static_cast<float>(_shoot_range); }
  float GetPerBouns() const { return _per_bouns; }
  int32_t GetAiSkillPer() const { return _ai_skill_per; }
  float GetShootRate() const { return _shoot; }
  float GetDribbleRate() const { return _dribble; }
  float GetPassRate() const { return _pass; }
  float GetDefenceRate() const { return _defence; }

 private:
  engine::Vec2 _pos;
  POSITION_TYPE _pos_type = POSITION_TYPE::FW;
  std::string _ai_name;
  POSITION_CATEGORY _pos_category = POSITION_CATEGORY::FW;
  int32_t _formation_id = 0;
  float _map_speed = 0.0f;
  int32_t _shoot_range = 0;
  float _per_bouns = 0.0f;
  engine::Vec2 _list_pos;
  std::string _position;
  int32_t _position_index = -1;
  int32_t _ai_skill_per = 0;
  float _dribble = 0.0f;
  float _shoot = 0.0f;
  float _pass = 0.0f;
  float _defence = 0.0f;
};

}  // namespace LeagueGame2
