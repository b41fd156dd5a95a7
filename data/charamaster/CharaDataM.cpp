/*
 * Copies a heroine's master row into typed fields through two small readers, one for numbers and
 * one for texts, that share the caller's status. A bad number does not stop the reading, so the
 * caller checks the status once at the end.
 */
#include "data/charamaster/CharaDataM.h"

#include <string_view>
#include <utility>

#include "data/charamaster/CharaUtil.h"
#include "data/master/MasterRowRead.h"

namespace {

namespace Read = GameLib::MasterRowRead;

}  // namespace

void CharaDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto number = [&](std::string_view key) { return Read::ParsedInt(row, key, 0, status); };
  const auto text = [&](std::string_view key) { return Read::Text(row, key, "", status); };
  _chara_id = number("chara_id");
  _name = text("name");
  _furigana = text("furigana");
  _ruby = text("ruby");
  _rarity = number("rarity");
  _rank = number("rank");
  _type = number("type");
  // Each call fills a different base class of this object: first the nine parameters, then the
  // four caps.
  StdChara::kParamFieldIndex.ReadAll(*this, number);
  StdChara::kParamCapFieldIndex.ReadAll(*this, number);
  _good_item = text("good_item");
  _hate_item = text("hate_item");
  _job_id = number("job_id");
  _release_date = text("release_date");
  _nova_skill_id = number("nova_skill_id");
  _rotate_flg = number("rotate_flg");
  _skin_type = number("skin_type");
  _bust_type = number("bust_type");
}

std::string CharaDataM::GetUniformId3(int32_t uniform_color_type, bool is_keeper) const {
  // Skin and bust type come from this row, so it must be loaded first.
  return CharaUtil::CreateUniformId3(uniform_color_type, is_keeper, _skin_type, _bust_type);
}
