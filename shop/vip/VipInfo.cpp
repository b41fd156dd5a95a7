/*
 * Builds VIP table rows and the user's VIP record from server data and hands out the places where
 * both are kept. The table is one vector shared by its callers, while the record sits in the user
 * data store under the VIP type. A new record is stamped with the start of the current hour, and
 * that stamp decides when it expires.
 */
#include "shop/vip/VipInfo.h"

#include "data/user/UserDataManager.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace {

// Drops the ticks past the last full hour: 14:37:20 becomes 14:00:00.
DateTime HourOf(DateTime now) {
  return DateTime::FromTicks(now.Ticks() - now.Ticks() % TimeSpan::TicksPerHour);
}

}  // namespace

ExpeditionBaseInfo ExpeditionBaseInfo::FromRow(const Dict& row, ReadStatus& status) {
  ExpeditionBaseInfo info;
  info.lv = CastMethod::GetInt(row, "expedition_lv", 0, status);
  info.member_num = CastMethod::GetInt(row, "member_num", 0, status);
  info.boost_param = CastMethod::GetInt(row, "boost_param", 0, status);
  info.need_use_charge = CastMethod::GetInt(row, "need_use_charge", 0, status);
  info.goods_update_limit = CastMethod::GetInt(row, "goods_update_limit", 0, status);
  info.common_update_limit = CastMethod::GetInt(row, "common_update_limit", 0, status);
  info.common_reset_use_num = CastMethod::GetInt(row, "common_reset_use_num", 0, status);
  info.need_time = CastMethod::GetInt(row, "need_time", 0, status);
  info.reward_exp = CastMethod::GetInt(row, "reward_exp", 0, status);
  // An absent or null value stays none. Empty text is kept here, while lv_up_reward_item below
  // turns it into none.
  const Value* reward = row.Find("reward_item");
  if (reward && !reward->IsNull()) info.reward_item = std::string(reward->AsText());
  const Value* lv_up = row.Find("lv_up_reward_item");
  if (lv_up && !lv_up->IsNull()) {
    std::string text(CastMethod::TextForm(*lv_up).text);
    if (!text.empty()) info.lv_up_reward_item = std::move(text);
  }
  return info;
}

namespace Shop {

UserVipInfo::UserVipInfo() : _setDataDate(HourOf(TimeManager::GetNowDateTime())) {}

std::optional<UserVipInfo> UserVipInfo::FromText(std::string_view text, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(text);
  UserVipInfo info;
  info.lv = parser.GetVal<int32_t>(1);
  info.next_lv = parser.GetVal<int32_t>(2);
  info.update_num = parser.GetVal<int32_t>(3);
  info.pay_point = parser.GetVal<int32_t>(4);
  info.lvUp_flg = parser.GetVal<int32_t>(5);
  info.common_update_num = parser.GetVal<int32_t>(6);
  // Checked once after the six reads, so a half-filled record is not handed out.
  if (!parser.status()) {
    status.Fail("UserVipInfo: " + parser.status().error());
    return std::nullopt;
  }
  return info;
}

// A record made at 10:59 is stamped 10:00 and expires at 11:00, when the difference reaches 3600.
// A clock set back gives a negative difference, which still passes.
bool UserVipInfo::IsValid() const {
  return (TimeManager::GetNowDateTime() - _setDataDate).WholeSeconds() < 3600;
}

// Callers get the vector itself, so refilling it invalidates row pointers taken earlier.
std::vector<ExpeditionBaseInfo>& VipState::Table() {
  static std::vector<ExpeditionBaseInfo> table;
  return table;
}

std::shared_ptr<UserVipInfo> VipState::Record() {
  return GameLib::UserDataManager::GetInstance()->Get<UserVipInfo>(
      GameLib::UserDataManager::DataType::VIP);
}

void VipState::SetRecord(std::shared_ptr<UserVipInfo> record) {
  GameLib::UserDataManager::GetInstance()->SetData(GameLib::UserDataManager::DataType::VIP,
                                                   std::move(record));
}

}  // namespace Shop
