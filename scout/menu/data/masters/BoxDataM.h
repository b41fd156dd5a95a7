#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"
#include "scout/menu/data/masters/ScoutSetRow.h"

namespace Gacha {

class GachaData;
class BoxResponseData;

// One box scout ("db/box_data_m.dat"): draws come out of a finite box.
class BoxDataM : public ScoutSetRow {
 public:
  static constexpr const char* kFile = "db/box_data_m.dat";
  enum PrefabType : int32_t { LumenTown = 1001, Lune = 1002, GoldBox = 1003 };

  // Every row in file order; none when the table is not installed.
  static std::vector<BoxDataM> GetScoutDataMList();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // The older scene's panel record of this box with its state.
  std::shared_ptr<GachaData> ConvertToGachaData(const BoxResponseData& state) const;

  bool IsLumenTown() const { return _prefab_type == LumenTown; }
  bool IsLune() const { return _prefab_type == Lune; }
  bool IsGoldBox() const { return _prefab_type == GoldBox; }

  int32_t _lineup_id = 0;
  int32_t _need_num = 0;
  std::string _help_url;
  std::string _box_remain_url;
  int32_t _enable_reset_num = 0;
  int32_t _need_item2_id = -1;
  int32_t _need_num2 = 0;
  std::string _name;
  int32_t _is_always_open = 1;
};

}  // namespace Gacha
