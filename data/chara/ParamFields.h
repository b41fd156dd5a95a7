#pragma once

// The nine parameters as named fields of a record (shoot 0 .. clubhouse 8, the indices of
// ParamDict), for the master rows and saved states that carry all nine, and the four capped
// ones (shoot .. technic) of the rows that carry caps; each with its index and keyed reading.

#include <cstdint>

#include "data/chara/FieldIndex.h"
#include "data/chara/ParamKeys.h"

namespace StdChara {

struct ParamFields {
  int32_t _shoot = 0;
  int32_t _dribble = 0;
  int32_t _pass = 0;
  int32_t _technic = 0;
  int32_t _stamina = 0;
  int32_t _recovery = 0;
  int32_t _company = 0;
  int32_t _stadium = 0;
  int32_t _clubhouse = 0;
};

inline constexpr FieldIndex<ParamFields, kParamKeys.size()> kParamFieldIndex{
    {&ParamFields::_shoot, &ParamFields::_dribble, &ParamFields::_pass, &ParamFields::_technic,
     &ParamFields::_stamina, &ParamFields::_recovery, &ParamFields::_company,
     &ParamFields::_stadium, &ParamFields::_clubhouse},
    kParamKeys};

struct ParamCapFields {
  int32_t _max_shoot = 0;
  int32_t _max_dribble = 0;
  int32_t _max_pass = 0;
  int32_t _max_technic = 0;
};

inline constexpr FieldIndex<ParamCapFields, kMaxParamKeys.size()> kParamCapFieldIndex{
    {&ParamCapFields::_max_shoot, &ParamCapFields::_max_dribble, &ParamCapFields::_max_pass,
     &ParamCapFields::_max_technic},
    kMaxParamKeys};

}  // namespace StdChara
