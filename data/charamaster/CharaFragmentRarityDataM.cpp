/*
 * Reads a heroine's gains and caps for one rarity, using one index table both to load the nine
 * gains by key and to look them up by number.
 */
#include "data/charamaster/CharaFragmentRarityDataM.h"

#include <string_view>

#include "data/master/MasterRowRead.h"

namespace {

using Row = CharaFragmentRarityDataM;

// Field and key are paired by position, and AddParam uses that same position, so both lists must
// stay in parameter order: index 2 is _add_pass and "add_pass".
constexpr StdChara::FieldIndex<Row, StdChara::kAddParamKeys.size()> kAddFieldIndex{
    {&Row::_add_shoot, &Row::_add_dribble, &Row::_add_pass, &Row::_add_technic, &Row::_add_stamina,
     &Row::_add_recovery, &Row::_add_company, &Row::_add_stadium, &Row::_add_clubhouse},
    StdChara::kAddParamKeys};

}  // namespace

void CharaFragmentRarityDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto number = [&](std::string_view key) {
    return GameLib::MasterRowRead::ParsedInt(row, key, 0, status);
  };
  _chara_id = number("chara_id");
  _rarity = number("rarity");
  _fragment = number("fragment");
  kAddFieldIndex.ReadAll(*this, number);
  _max_lv = number("max_lv");
  StdChara::kParamCapFieldIndex.ReadAll(*this, number);
}

int32_t CharaFragmentRarityDataM::AddParam(int32_t index) const {
  return kAddFieldIndex.At(*this, index);
}
