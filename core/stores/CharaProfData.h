#pragma once

// One heroine's profile, read on demand from "db/chara_prof_data_m.dat" (the profile screens
// poll GameMgr::GetCharaProfData after asking for it).

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"

namespace GameLib {

class CharaProfData {
 public:
  CharaProfData() = default;
  // Each key present in the row sets its field; other keys are ignored. "chara_id" that is not
  // a number keeps 0.
  explicit CharaProfData(const Dict& row);

  int32_t _chara_id = 0;
  std::string _nickname;
  std::string _age;
  std::string _hight;
  std::string _weight;
  std::string _size;
  std::string _birthday;
  std::string _blood;
  std::string _birthplace;
  std::string _hobby;
  std::string _comment;
  std::string _voice_actor;
};

}  // namespace GameLib
