#pragma once

// The terms a division and an exhibition row both set for their matches: the action points a
// match costs and its condition, the points of a win, draw or loss, and the reward bases.

#include <cstdint>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

struct LeagueMatchTerms {
  // "use_act" .. "point_lose"; absent or null keys keep the defaults.
  void ReadCostAndPoints(const Dict& meta_obj, ReadStatus& status);
  // "adjustment_rate" and the "reward_*_base" keys.
  void ReadRewardBases(const Dict& meta_obj, ReadStatus& status);

  int32_t _use_act = 0;
  int32_t _use_condition = 0;
  int32_t _point_win = 0;
  int32_t _point_draw = 0;
  int32_t _point_lose = 0;
  int32_t _adjustment_rate = 0;
  int32_t _reward_g_base = 0;
  int32_t _reward_fan_base = 0;
  int32_t _reward_owner_exp_base = 0;
  int32_t _reward_chara_exp_base = 0;
  int32_t _reward_favor_base = 0;
};
