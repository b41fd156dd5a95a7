/*
 * Fills the match terms in two independent reads, so a caller can take the cost and points, the
 * reward bases or both.
 */
#include "data/league/common/LeagueMatchTerms.h"

#include "net/codec/CastMethod.h"

void LeagueMatchTerms::ReadCostAndPoints(const Dict& meta_obj, ReadStatus& status) {
  // No key text is passed, so the keys follow from the field names; renaming a field changes what
  // is read.
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _use_act, _use_condition, _point_win, _point_draw,
                    _point_lose);
}

void LeagueMatchTerms::ReadRewardBases(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _adjustment_rate, _reward_g_base, _reward_fan_base,
                    _reward_owner_exp_base, _reward_chara_exp_base, _reward_favor_base);
}
