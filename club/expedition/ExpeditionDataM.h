#pragma once

// One row of the expedition master "db/expedition_data_m.dat": a level's member slots,
// duration, experience and rewards (and, for the shop, its VIP columns). Rows are kept in file
// order; the rules read level L at index L - 1.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Expedition {

class ExpeditionDataM {
 public:
  static constexpr const char* FILE_NAME = "db/expedition_data_m.dat";
  using Rows = std::vector<std::shared_ptr<ExpeditionDataM>>;

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // A missing or unreadable file gives no rows; a row that does not read ends the list there.
  static Rows LoadGetExpeditionDataMList_fromFile();

  int32_t _expedition_id = 0;
  int32_t _expedition_lv = 0;
  int32_t _member_num = 0;
  int32_t _boost_param = 0;
  int32_t _need_use_charge = 0;
  int32_t _goods_update_limit = 0;
  int32_t _common_update_limit = 0;
  int32_t _common_reset_use_num = 0;
  int32_t _need_time = 0;
  int32_t _reward_exp = 0;
  std::string _reward_item;
  std::string _lv_up_reward_item;
};

}  // namespace Expedition
