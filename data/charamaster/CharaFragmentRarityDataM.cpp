#include "data/charamaster/CharaFragmentRarityDataM.h"

#include "data/master/MasterRowRead.h"

void CharaFragmentRarityDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto number = [&](std::string_view key) {
    return GameLib::MasterRowRead::ParsedInt(row, key, 0, status);
  };
  _chara_id = number("chara_id");
  _rarity = number("rarity");
  _fragment = number("fragment");
  _add_shoot = number("add_shoot");
  _add_dribble = number("add_dribble");
  _add_pass = number("add_pass");
  _add_technic = number("add_technic");
  _add_stamina = number("add_stamina");
  _add_recovery = number("add_recovery");
  _add_company = number("add_company");
  _add_stadium = number("add_stadium");
  _add_clubhouse = number("add_clubhouse");
  _max_lv = number("max_lv");
  _max_shoot = number("max_shoot");
  _max_dribble = number("max_dribble");
  _max_pass = number("max_pass");
  _max_technic = number("max_technic");
}
