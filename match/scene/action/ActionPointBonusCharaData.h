#pragma once

// The cards a match names as action-point bonus cards (heroine, pose, costume), read from the
// start response's "action_point_bonus_chara_data_ary".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Dict;

namespace LeagueGame2 {

class ActionPointBonusCharaData {
 public:
  int32_t _chara_id = 0;
  int32_t _pose = 0;
  int32_t _costume = 0;

  // Four tab-separated whole numbers: a leading one that is ignored, heroine, pose, costume.
  // None for a record that does not read that way.
  static std::optional<ActionPointBonusCharaData> SetData_fromString(std::string_view text);
};

struct ActionPointBonusList {
  std::vector<ActionPointBonusCharaData> rows;
  // The records that did not read, each "<key>: <text>"; they are left out.
  std::vector<std::string> errors;
};

// Every string value of the block, in its order (its keys are ignored).
ActionPointBonusList ReadActionPointBonusCharaDataAry(const Dict& block);

// The first record of that heroine, pose and costume, or null.
const ActionPointBonusCharaData* GetFindActionPointBonusCharaData(
    const std::vector<ActionPointBonusCharaData>& list, int32_t chara_id, int32_t pose,
    int32_t costume);

}  // namespace LeagueGame2
