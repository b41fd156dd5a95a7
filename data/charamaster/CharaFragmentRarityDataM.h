#pragma once

// One row of "db/chara_fragment_rarity_data_m.dat": a heroine's gains and caps at one of the
// rarities above NOVA, reached with fragments.

#include <cstdint>

#include "data/chara/ParamFields.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class CharaFragmentRarityDataM : public StdChara::ParamCapFields {
 public:
  static constexpr const char* FILE_PATH = "db/chara_fragment_rarity_data_m.dat";

  CharaFragmentRarityDataM() = default;
  // Each field the decimal parse of the value's text, 0 when absent or null; a value that does
  // not parse fails `status`.
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // The gain of parameter `index` (0 shoot .. 8 clubhouse); 0 for any other index.
  int32_t AddParam(int32_t index) const;

  int32_t _chara_id = 0;
  int32_t _rarity = 0;
  int32_t _fragment = 0;
  int32_t _add_shoot = 0;
  int32_t _add_dribble = 0;
  int32_t _add_pass = 0;
  int32_t _add_technic = 0;
  int32_t _add_stamina = 0;
  int32_t _add_recovery = 0;
  int32_t _add_company = 0;
  int32_t _add_stadium = 0;
  int32_t _add_clubhouse = 0;
  int32_t _max_lv = 0;
};
