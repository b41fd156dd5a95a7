/*
 * Turns a parameter index into a member pointer, giving null outside 0 to 8, which a caller must
 * test before dereferencing.
 */
#include "data/chara/ParamFields.h"

#include <iterator>

namespace StdChara {

int32_t ParamFields::*ParamFields::Field(int32_t index) {
  static constexpr int32_t ParamFields::*kFields[] = {
      &ParamFields::_shoot,   &ParamFields::_dribble, &ParamFields::_pass,
      &ParamFields::_technic, &ParamFields::_stamina, &ParamFields::_recovery,
      &ParamFields::_company, &ParamFields::_stadium, &ParamFields::_clubhouse};
  // Checks the count but not the order, which must follow kParamKeys.
  static_assert(std::size(kFields) == kParamKeys.size());
  if (index < 0 || index >= static_cast<int32_t>(std::size(kFields))) return nullptr;
  return kFields[index];
}

}  // namespace StdChara
