/*
 * Fills one level row from a dictionary, storing each gain under its position in the shared key
 * table, the number by which the accessors look it up.
 */
#include "data/charamaster/GrowData.h"

#include <cstddef>

#include "data/chara/ParamKeys.h"
#include "data/master/MasterRowRead.h"

namespace StdChara {

namespace Read = GameLib::MasterRowRead;

GrowData::GrowData(const Dict& row, ReadStatus& status) {
  _lv = Read::TypedInt(row, "lv", std::nullopt, status);
  _exp = Read::TypedInt(row, "exp", std::nullopt, status);
  for (std::size_t index = 0; index < kAddParamKeys.size(); ++index) {
    // Skipping leaves a gap instead of shifting the later keys, so company stays at 6.
    if (index == kRecoveryParamIndex) continue;
    _add_param[static_cast<int32_t>(index)] = Read::TypedInt(row, kAddParamKeys[index], 0, status);
  }
}

}  // namespace StdChara
