// The VIP level table rows and the user's VIP record (per-user data set 8).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Dict;

// One row of the VIP level table; row k of the table is level k + 1.
class ExpeditionBaseInfo {
 public:
  ExpeditionBaseInfo() = default;
  // A row of "vip_base_data" or of the master "db/expedition_data_m.dat".
  static ExpeditionBaseInfo FromRow(const Dict& row, ReadStatus& status);

  int32_t lv = 0;
  int32_t member_num = 0;
  int32_t boost_param = 0;
  int32_t need_use_charge = 0;
  int32_t goods_update_limit = 0;
  int32_t common_update_limit = 0;
  int32_t common_reset_use_num = 0;
  int32_t need_time = 0;
  int32_t reward_exp = 0;
  std::optional<std::string> reward_item;
  std::optional<std::string> lv_up_reward_item;
};

namespace Shop {

// The user's VIP record; valid until the clock hour changes.
class UserVipInfo : public GameLib::UserDataSet {
 public:
  // All values 0; stamped with the game time cut to the hour.
  UserVipInfo();
  // The positional text ("vip_data" at login, "udres" set 8): a format version, then lv,
  // next_lv, update_num, pay_point, lvUp_flg, common_update_num. None when a field is missing
  // or not a number.
  static std::optional<UserVipInfo> FromText(std::string_view text, ReadStatus& status);

  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }
  DateTime SetDataDate() const { return _setDataDate; }

  int32_t lv = 0;
  int32_t next_lv = 0;
  int32_t update_num = 0;
  int32_t pay_point = 0;
  int32_t lvUp_flg = 0;
  int32_t common_update_num = 0;

 private:
  DateTime _setDataDate;
};

// The shop's VIP table (kept across scenes) and the user's record in the user data store.
class VipState {
 public:
  static std::vector<ExpeditionBaseInfo>& Table();
  // The held record, or none.
  static std::shared_ptr<UserVipInfo> Record();
  static void SetRecord(std::shared_ptr<UserVipInfo> record);
};

}  // namespace Shop
