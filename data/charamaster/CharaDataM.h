#pragma once

// The heroine row of "db/chara_data_m.dat" as the cards read it: name, rarity, the nine
// parameters before rarity growth, the four caps, the top-rarity skill and the uniform looks.

#include <cstdint>
#include <string>

#include "data/chara/ParamFields.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class CharaDataM : public StdChara::ParamFields, public StdChara::ParamCapFields {
 public:
  CharaDataM() = default;
  // Every field from the key of its name: numbers parsed from the value's text (0 when the
  // key is missing or null, also for _rotate_flg and _bust_type), texts empty when missing.
  // A number that does not parse fails `status`.
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // The uniform asset id of the heroine (CharaUtil::CreateUniformId3).
  std::string GetUniformId3(int32_t uniform_color_type, bool is_keeper) const;

  int32_t _chara_id = 0;
  std::string _name;
  std::string _furigana;
  std::string _ruby;
  int32_t _rarity = 0;
  int32_t _rank = 0;
  int32_t _type = 0;
  std::string _good_item;
  std::string _hate_item;
  int32_t _job_id = 0;
  std::string _release_date;
  int32_t _nova_skill_id = 0;
  int32_t _rotate_flg = 1;
  int32_t _skin_type = 0;
  int32_t _bust_type = 1;
};
