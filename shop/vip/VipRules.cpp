/*
 * Works out levels, missing points, button texts and reward lists from the VIP table and a user
 * record. The functions keep no state of their own: the table is only read, and ApplyLevelUpAnswer
 * is the one that changes a record passed in. Levels are turned into rows through RowOfLevel,
 * whose null result each caller answers with its own fallback. The level checks take the row count
 * as the top level, so the table must run from level 1 upwards without gaps.
 */
#include "shop/vip/VipRules.h"

#include <algorithm>

#include "data/item/ItemData.h"
#include "data/object/ObjectManager.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/Value.h"
#include "net/codec/CastMethod.h"

namespace Shop {

// The lower bound is tested before the cast, as a negative level would turn into a huge unsigned
// index. With 10 rows, level 10 gives index 9 and level 11 gives null. The pointer leads into the
// table and lasts only until the table is refilled.
const ExpeditionBaseInfo* RowOfLevel(const VipTable& table, int32_t level) {
  if (level < 1 || static_cast<size_t>(level) > table.size()) return nullptr;
  return &table[static_cast<size_t>(level) - 1];
}

// Goes through the whole table without stopping at the first row out of reach, so the needs should
// rise with the level. With needs 0, 100 and 300, 250 points give the second row's lv. An empty
// table gives 1.
int32_t ReachedLevel(const VipTable& table, int32_t pay_point) {
  int32_t reached = 1;
  for (const ExpeditionBaseInfo& row : table) {
    if (pay_point >= row.need_use_charge) reached = row.lv;
  }
  return reached;
}

// A need of 300 with 250 points leaves 50; with 320 points, where the level-up is still to be
// applied, the result is 0 and not -20.
int32_t PointsStillNeeded(const VipTable& table, const UserVipInfo& record) {
  if (record.lv >= static_cast<int32_t>(table.size())) return 0;
  const ExpeditionBaseInfo* next = RowOfLevel(table, record.next_lv);
  if (!next) return 0;
  const int32_t left = next->need_use_charge - record.pay_point;
  return left < 1 ? 0 : left;
}

std::string NextLevelSentence(const VipTable& table, const UserVipInfo& record) {
  const ExpeditionBaseInfo* next = RowOfLevel(table, record.next_lv);
  // A next level without a row gets the same sentence as the top level, which also covers an empty
  // table.
  if (record.lv >= static_cast<int32_t>(table.size()) || !next) {
    return "VIP level at max. Items received.";
  }
  // Points past the next level's need (before the level-up has run) ask for none.
  return "(Purchase " + std::to_string(std::max(0, next->need_use_charge - record.pay_point)) +
         " more Nova Hearts to reach VIP level " + std::to_string(next->lv) + "!)";
}

namespace {

// The step up stops at the row count: with 10 rows, level 9 gives 10 and level 10 stays 10. An
// empty table gives 0, for which RowOfLevel finds no row.
int32_t NextLevel(int32_t level, const VipTable& table) {
  const auto rows = static_cast<int32_t>(table.size());
  return level + 1 >= rows ? rows : level + 1;
}

}  // namespace

void ApplyLevelUpAnswer(const Dict& answer, const VipTable& table, UserVipInfo& record,
                        ReadStatus& status) {
  const Dict& vip = answer["user_vip_data"].AsDict();
  // Without the dictionary the record is left exactly as it was and only the status tells of it.
  if (!answer["user_vip_data"].IsDict()) {
    status.Fail("UserVipInfo: the level-up answer has no \"user_vip_data\"");
    return;
  }
  // Each read passes the record's present value as the default. The level has to be read before
  // next_lv, which is derived from it.
  record.lv = CastMethod::GetInt(vip, "vip_lv", record.lv, status);
  record.next_lv = NextLevel(record.lv, table);
  record.update_num = CastMethod::GetInt(vip, "update_num", record.update_num, status);
  record.pay_point = CastMethod::GetInt(vip, "pay_point", record.pay_point, status);
  record.lvUp_flg = CastMethod::GetInt(vip, "vip_lvup_flg", record.lvUp_flg, status);
}

// Starts from a new record, so it carries a fresh hour stamp and its defaults are 0, unlike the
// level-up answer, which builds on held values.
UserVipInfo RecordFromShopAnswer(const Dict& vip, const VipTable& table, ReadStatus& status) {
  UserVipInfo record;
  record.lv = CastMethod::GetInt(vip, "vip_lv", 0, status);
  record.next_lv = record.lv + 1;
  record.update_num = CastMethod::GetInt(vip, "update_num", 0, status);
  record.pay_point = CastMethod::GetInt(vip, "pay_point", 0, status);
  record.lvUp_flg = CastMethod::GetInt(vip, "vip_lvup_flg", 0, status);
  record.common_update_num = CastMethod::GetInt(vip, "common_update_num", 0, status);
  const auto rows = static_cast<int32_t>(table.size());
  if (record.next_lv >= rows) record.next_lv = rows;
  return record;
}

// With a limit of 3 and 1 used, the button shows "2" and "Free". Once the free ones are used up it
// switches to the paid resets left and the hearts for one. A level without a row gives the default
// view: no badge and empty texts.
ResetButtonView ResetButton(const VipTable& table, const UserVipInfo& record) {
  ResetButtonView view;
  const ExpeditionBaseInfo* row = RowOfLevel(table, record.lv);
  if (!row) return view;
  view.free_left = row->goods_update_limit - record.update_num;
  view.badge = view.free_left >= 1;
  if (view.badge) {
    view.leave_text = std::to_string(view.free_left);
    view.hearts_text = "Free";
  } else {
    view.leave_text =
        std::to_string(std::max(0, row->common_update_limit - record.common_update_num));
    view.hearts_text = std::to_string(row->common_reset_use_num);
  }
  return view;
}

// Free resets are spent before paid ones, and both counts are 0 when the level has no row. For
// example, with no free reset left, a paid limit of 5 and 2 used, before is 3 and after is 2.
GoodsResetView GoodsReset(const VipTable& table, const UserVipInfo& record, int64_t total_hearts,
                          int32_t reset_use_heart_num) {
  GoodsResetView view;
  const ExpeditionBaseInfo* row = RowOfLevel(table, record.lv);
  const int32_t free_left = row ? row->goods_update_limit - record.update_num : 0;
  const int32_t paid_left =
      row ? std::max(0, row->common_update_limit - record.common_update_num) : 0;
  const int32_t left = free_left >= 1 ? free_left : paid_left;
  view.before = left;
  view.after = std::max(0, left - 1);
  view.hearts_before = CommonText::GetValueCommaStr(total_hearts);
  const int64_t hearts_after = total_hearts - reset_use_heart_num;
  view.hearts_after = CommonText::GetValueCommaStr(hearts_after);
  // The order of the cases matters: running out of resets comes before lacking hearts, and a free
  // reset is offered before the heart balance is looked at. With a paid reset left, 100 hearts and
  // a price of 120 give -20 and so NotEnoughHearts.
  if (left < 1) {
    view.shown = GoodsResetView::Case::NoResets;
    view.lack_text = "No shop refreshes remaining.";
    view.heart_confirm = true;
  } else if (free_left >= 1) {
    view.shown = GoodsResetView::Case::Free;
    view.heart_confirm = false;
  } else if (hearts_after < 0) {
    view.shown = GoodsResetView::Case::NotEnoughHearts;
    view.lack_text = "Not enough Nova Hearts.";
    view.heart_confirm = true;
  } else {
    view.shown = GoodsResetView::Case::Paid;
    view.heart_confirm = true;
  }
  return view;
}

namespace {

// Type 3 ignores the entry's own id and takes its name from item 4, so 500 of it reads as that
// name followed by " x 500G". Types other than 2 and 3 keep their id but get no text. An item
// without a master row is logged and still listed, also without text.
std::optional<VipRewardRow> RewardEntryRow(const ObjectManager::ObjectData& entry) {
  VipRewardRow row;
  row.icon = VipRewardRow::Icon::Item;
  const int32_t item_id = entry._type == 3 ? 4 : static_cast<int32_t>(entry._id);
  row.item_id = item_id;
  if (entry._type != 2 && entry._type != 3) return row;
  const auto item = ItemManager::GetItemData(item_id);
  if (!item) {
    engine::LogWarning("VipRewardRow: no item master row " + std::to_string(item_id));
    return row;
  }
  row.text =
      ItemManager::GetCategoryHeadName(static_cast<ItemManager::CATEGORY>(item->_item_category)) +
      item->_item_name + " x " + std::to_string(entry._num);
  if (entry._type == 3) row.text += "G";
  return row;
}

}  // namespace

std::vector<VipRewardRow> RewardRows(const VipTable& table, const UserVipInfo& record,
                                     int32_t kind) {
  std::vector<VipRewardRow> rows;
  const int32_t level = kind == 1 ? record.lv : record.next_lv;
  const ExpeditionBaseInfo* info = RowOfLevel(table, level);
  // Added before the row is checked, so a level outside the table still yields this one line.
  rows.push_back({VipRewardRow::Icon::Expedition, -1, "Tour Level " + std::to_string(level)});
  if (!info) return rows;
  if (info->goods_update_limit != 0) {
    rows.push_back(
        {VipRewardRow::Icon::Reset, -1,
         "Free shop refresh " + std::to_string(info->goods_update_limit) + " times per day"});
  }
  // The pieces below are views into this local copy, which therefore has to outlive the loop.
  const std::string text = info->lv_up_reward_item.value_or("");
  size_t from = 0;
  // Splits at each bar and skips empty pieces, so "a||b" gives two entries. After a trailing bar,
  // from equals the size; the last piece is then empty and the missing bar ends the loop.
  while (from <= text.size()) {
    const size_t bar = text.find('|', from);
    const std::string_view piece =
        std::string_view(text).substr(from, bar == std::string::npos ? bar : bar - from);
    if (!piece.empty()) {
      ReadStatus status;
      const auto entries = ObjectManager::DecodeObject(piece, status);
      // An unreadable entry takes a blank row and the loop goes on, so the entries after it are
      // still listed. Of a readable piece only the first decoded object is used.
      if (!status || entries.empty()) {
        engine::LogError("VipRewardRow: reward entry \"" + std::string(piece) +
                         "\" does not read: " + status.error());
        rows.push_back({VipRewardRow::Icon::Item, -1, ""});
      } else if (auto row = RewardEntryRow(entries.front())) {
        rows.push_back(*row);
      }
    }
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return rows;
}

}  // namespace Shop
