// What the VIP panel, the level check, the VIP windows and the goods reset dialog show,
// worked out from the VIP table and the user's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shop/vip/VipInfo.h"

class Dict;

namespace Shop {

using VipTable = std::vector<ExpeditionBaseInfo>;

// The table row of a level (row level - 1); null outside the table.
const ExpeditionBaseInfo* RowOfLevel(const VipTable& table, int32_t level);
// The highest level whose need the points reach (the last such row wins); 1 at least.
int32_t ReachedLevel(const VipTable& table, int32_t pay_point);
// Points still needed for the next level; 0 at the top level or when already reached.
int32_t PointsStillNeeded(const VipTable& table, const UserVipInfo& record);
// The next-level window's sentence.
std::string NextLevelSentence(const VipTable& table, const UserVipInfo& record);
// The level-up answer's "user_vip_data" into the record; common_update_num keeps its value.
void ApplyLevelUpAnswer(const Dict& answer, const VipTable& table, UserVipInfo& record,
                        ReadStatus& status);
// A record from the shop answer's "user_vip_data" (next level capped at the table size).
UserVipInfo RecordFromShopAnswer(const Dict& vip, const VipTable& table, ReadStatus& status);

// The goods reset button of the VIP panel.
struct ResetButtonView {
  int32_t free_left = 0;    // free resets left today (may be negative in the data)
  bool badge = false;       // the badges show while free resets are left
  std::string leave_text;   // "_dytext_leave"
  std::string hearts_text;  // "text_hearts": "Free" or the hearts of one paid reset
};
ResetButtonView ResetButton(const VipTable& table, const UserVipInfo& record);

// The goods reset dialog.
struct GoodsResetView {
  enum class Case { NoResets, Free, Paid, NotEnoughHearts };
  Case shown = Case::NoResets;
  int32_t before = 0;
  int32_t after = 0;
  std::string hearts_before;  // "#,0"
  std::string hearts_after;   // "#,0", may be negative
  bool heart_confirm = false;
  std::string lack_text;  // the lack case's "_dytext_heart_after"
  bool offers_reset() const { return shown == Case::Free || shown == Case::Paid; }
};
GoodsResetView GoodsReset(const VipTable& table, const UserVipInfo& record, int64_t total_hearts,
                          int32_t reset_use_heart_num);

// One row of a VIP reward list.
struct VipRewardRow {
  enum class Icon { Expedition, Reset, Item };
  Icon icon = Icon::Item;
  int32_t item_id = -1;  // for Icon::Item
  std::string text;      // "_dytext_recieve_item"
};
// kind 1 lists the current level, any other kind the next level.
std::vector<VipRewardRow> RewardRows(const VipTable& table, const UserVipInfo& record,
                                     int32_t kind);

}  // namespace Shop
