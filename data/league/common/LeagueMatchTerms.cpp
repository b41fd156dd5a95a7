#include "data/league/common/LeagueMatchTerms.h"

#include "net/codec/CastMethod.h"

void LeagueMatchTerms::ReadCostAndPoints(const Dict& meta_obj, ReadStatus& status) {
  _use_act = CastMethod::GetInt(meta_obj, "use_act", 0, status);
  _use_condition = CastMethod::GetInt(meta_obj, "use_condition", 0, status);
  _point_win = CastMethod::GetInt(meta_obj, "point_win", 0, status);
  _point_draw = CastMethod::GetInt(meta_obj, "point_draw", 0, status);
  _point_lose = CastMethod::GetInt(meta_obj, "point_lose", 0, status);
}

void LeagueMatchTerms::ReadRewardBases(const Dict& meta_obj, ReadStatus& status) {
  _adjustment_rate = CastMethod::GetInt(meta_obj, "adjustment_rate", 0, status);
  _reward_g_base = CastMethod::GetInt(meta_obj, "reward_g_base", 0, status);
  _reward_fan_base = CastMethod::GetInt(meta_obj, "reward_fan_base", 0, status);
  _reward_owner_exp_base = CastMethod::GetInt(meta_obj, "reward_owner_exp_base", 0, status);
  _reward_chara_exp_base = CastMethod::GetInt(meta_obj, "reward_chara_exp_base", 0, status);
  _reward_favor_base = CastMethod::GetInt(meta_obj, "reward_favor_base", 0, status);
}
