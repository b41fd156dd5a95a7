/*
 * Builds a heroine's profile from one data row, parsing the id as a number and copying the texts
 * through a table of key and member pairs.
 */
#include "core/stores/CharaProfData.h"

#include <utility>

#include "foundation/record/NumberText.h"

namespace GameLib {

CharaProfData::CharaProfData(const Dict& row) {
  if (const Value* v = row.Find("chara_id")) {
    _chara_id = NumberText::ParseInt32(v->ToText()).value_or(_chara_id);
  }
  const std::pair<const char*, std::string*> texts[] = {
      {"nickname", &_nickname},
      {"age", &_age},
      {"hight", &_hight},
      {"weight", &_weight},
      {"size", &_size},
      {"birthday", &_birthday},
      {"blood", &_blood},
      {"birthplace", &_birthplace},
      {"hobby", &_hobby},
      {"comment", &_comment},
      {"voice_actor", &_voice_actor},
  };
  // A key missing from the row leaves its text empty.
  for (const auto& [key, field] : texts) {
    if (const Value* v = row.Find(key)) *field = v->ToText();
  }
}

}  // namespace GameLib
