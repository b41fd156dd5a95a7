#pragma once

// A special heroine of one side of a team battle ("db/team_btl_chara_sp_data_m.dat").

#include <cstdint>

#include "data/league/common/CharaSpDataM_IF.h"

class TeamBtlCharaSpDataM : public CharaSpDataM_IF {
 public:
  static constexpr const char* kTableName = "TeamBtlCharaSpDataM";

  // Absent or null keys keep the defaults; a number or bonus pair that does not read fails
  // `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  int32_t GetExhibitionId() const { return _exhibition_id; }
  int32_t GetTeamId() const { return _team_id; }

  int32_t _exhibition_id = 0;
  int32_t _team_id = 0;
};
