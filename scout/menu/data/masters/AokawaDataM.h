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

class AokawaResponseData;
class GachaData;

// One heroine-hosted scout set ("db/aokawa_data_m.dat"); its set id is also its scout id.
class AokawaDataM : public ScoutSetRow {
 public:
  static constexpr const char* kFile = "db/aokawa_data_m.dat";

  // Every row in file order; none when the table is not installed.
  static std::vector<AokawaDataM> GetScoutDataMList();
  // A missing integer reads 0, a missing text ""; a limit of 0 is stored as -1 (no limit).
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // The older scene's panel record of this set, drawn one at a time, with its state (none:
  // no draws yet and the row's always-open flag decides).
  std::shared_ptr<GachaData> ConvertToGachaData(const AokawaResponseData* state) const;

  int32_t _contents_id = 0;
  int32_t _limit_count = -1;
  std::string _help_url;
  std::string _detail_img_list;
  int32_t _price = 0;
  std::string _remain_url;
  bool _is_always_open = false;
};

}  // namespace Gacha
