// What a substitution tile and a bench slot show, apart from their pictures: the slot mark
// before the name, the stamina text, and the pulses of a marked locked tile and of the bench
// slot under a dragged tile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "match/presentation/substitution/MemberChange.h"

namespace LeagueGame2 {

class FormationData;

// Where a pitch tile sits in the dialog: the slot's list place, or, for a formation row
// without one (all zero), its pitch place scaled into the dialog's pitch, the formation's
// (the side's slots') width over the dialog's height, so no two tiles of a line overlap.
engine::Vec2 GetMemberChangeTilePlace(const FormationData& slot,
                                      const std::vector<const FormationData*>& formation);

// 0 to 1 and back, four times a second.
float MemberChangePulse(float seconds);

// The circled number of 11 - member index for the pitch ("⑪" for the keeper at 0, "①" at 10),
// the ideographic space for anyone else.
std::string GetMemberChangeSlotMark(int32_t member_index);
std::string GetMemberChangeNameText(int32_t member_index, const std::string& name);
// "{now}/{max}".
std::string GetMemberChangeStaminaText(int32_t now, int32_t max);
// A pitch tile that is locked with an IN or OUT mark pulses from white to alpha 0.3; bench
// tiles and every other tile stay white.
engine::Color GetMemberChangeTileColor(bool bench_flg, bool lock_flg,
                                       MemberChange::UNIT_STATE state, float seconds);
// The drop target's background pulses between alpha 0.2 and 0.8; any other slot is white.
engine::Color GetMemberChangeBenchBackColor(bool is_drop_target, float seconds);

}  // namespace LeagueGame2
