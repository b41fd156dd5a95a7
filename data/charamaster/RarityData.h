#pragma once

// The rarity growth rows of "db/chara_grow_rarity_data_m.dat": per rarity the rank-experience
// range, the parameter gains, the level cap and the cap of the four skill parameters.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/chara/StdChara.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

class RarityData {
 public:
  RarityData() = default;
  RarityData(const Value& data, ReadStatus& status) { InitMetaData(data, status); }
  // Nothing unless `data` is a dictionary. Every key optional; integer keys must hold 32-bit
  // integer values (else `status` fails). _add_param holds only the add keys present.
  void InitMetaData(const Value& data, ReadStatus& status);

  int32_t _rarity = 0;
  int32_t _rank = 0;
  // The rank experience at which the row applies, and the one at which the next rarity is
  // reached.
  int32_t _exp = 0;
  int32_t _exp_max = 0;
  int32_t _add_exp = 0;
  StdChara::ParamDict _add_param;
  int32_t _max_lv = 0;
  int32_t _max_param = 0;
};

}  // namespace GameLib

class CharaGrowRarityDataM : public GameLib::RarityData {
 public:
  using List = std::vector<std::shared_ptr<const CharaGrowRarityDataM>>;
  static constexpr const char* FILE_PATH = "db/chara_grow_rarity_data_m.dat";

  using RarityData::RarityData;
  // The rows of the installed growth file in file order; none when the file is missing or
  // unreadable, or a row is bad (reported to the crash report and the log).
  static std::optional<List> LoadGetCharaGrowRarityDataMList_fromFile();
  // The same from a table already read (the rows of the file).
  static std::optional<List> ListFromTable(const Dict& table);
};
