#pragma once

// A special heroine of an event league or exhibition ("db/event2_league_chara_sp_data_m.dat"):
// playing her in the division named earns the effect (so far gold, items or event points).

#include <cstdint>
#include <string>

#include "data/league/common/CharaSpDataM_IF.h"

class Event2LeagueCharaSpDataM : public CharaSpDataM_IF {
 public:
  static constexpr const char* kTableName = "Event2LeagueCharaSpDataM";
  enum class CHARA_SP_EFFECT_ID : int32_t { ROTON_GOLD = 1, ROTON_ITEM = 2, EV_POINT = 3 };

  // Absent or null keys keep the defaults; a number or bonus pair that does not read fails
  // `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  int32_t GetEventId() const { return _event_id; }
  int32_t GetLeagueType() const { return _league_type; }
  int32_t GetLeagueId() const { return _league_id; }
  int32_t GetDivisionId() const { return _division_id; }
  int32_t GetEffectId() const { return _effect_id; }

  int32_t _event_id = 0;
  int32_t _league_type = 0;
  int32_t _league_id = 0;
  int32_t _division_id = 0;
  int32_t _effect_id = 0;
  CompactText _effect_val2;
};
