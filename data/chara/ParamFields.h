#pragma once

// The nine parameters as named fields of a record (shoot 0 .. clubhouse 8, the indices of
// ParamDict), for the master rows and saved states that carry all nine.

#include <cstddef>
#include <cstdint>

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

  // The field of parameter `index`; 0 for an index outside 0 to 8.
  int32_t FieldParam(int32_t index) const {
    const auto field = Field(index);
    return field ? this->*field : 0;
  }
  // Fills every field with `read(key)`, by the keys of kParamKeys.
  template <class Read>
  void ReadParamFields(Read read) {
    for (std::size_t index = 0; index < kParamKeys.size(); ++index)
      this->*Field(static_cast<int32_t>(index)) = read(kParamKeys[index]);
  }

 private:
  // Null outside 0 to 8.
  static int32_t ParamFields::*Field(int32_t index);
};

}  // namespace StdChara
