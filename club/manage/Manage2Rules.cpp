// The club's facility rules and the staff bookkeeping of the scene manager.

#include <cmath>

#include "club/manage/Manage2Manager.h"
#include "club/manage/records/ManageLog.h"
#include "club/manage/records/ManageUserData.h"
#include "club/manage/records/StdManage.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/user/UserDataManager.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"

namespace Manage2 {

using Manage::StdManage;

// Looks up the table row by type and current level. The result is null without a record, without
// that facility in it, or without a row for its level.
const Manage::ManageBuildDataM* Manage2Manager::GetFaciltyData(int32_t type) const {
  const auto record = ClubRecord();
  const auto* facility = record ? record->GetFacility(type) : nullptr;
  return facility ? GetFaciltyData(type, facility->GetLv()) : nullptr;
}

// Scales the parameter against 99, takes the facility's share of the base value and rounds up. For
// COMPANY with a parameter of 50 and a base value of 1000: 50 / 99 * 0.08 * 1000 is about 40.4, so
// the result is 41. An unknown type keeps the coefficient 0 and yields 0.
int32_t Manage2Manager::fnc_staff_param_value(const Manage::ManageBuildDataM& dataM,
                                              int32_t a_param) {
  float coefficient = 0.0f;
  switch (dataM._type) {
    case StdManage::COMPANY:
      coefficient = 0.08f;
      break;
    case StdManage::STADIUM:
      coefficient = 0.05f;
      break;
    case StdManage::CLUBHOUSE:
      coefficient = 0.03f;
      break;
    default:
      break;
  }
  // Single precision in this order, as the server computes the bonus.
  const float value =
      static_cast<float>(a_param) / 99.0f * coefficient * static_cast<float>(dataM._base_val);
  return static_cast<int32_t>(std::ceil(value));
}

int64_t Manage2Manager::fnc_getStaffCharaSumParam(int32_t type) const {
  const auto record = ClubRecord();
  const Manage::ManageBuildDataM* row = GetFaciltyData(type);
  // The type is tested here because the choice of parameter below treats whatever is neither
  // COMPANY nor STADIUM as CLUBHOUSE.
  if (!record || !row || !StdManage::IsFacility(type) || !GameLib::GameMgr::IsCreated()) return 0;
  int64_t sum = 0;
  for (const int32_t man_id : record->GetCharaManIdList(type)) {
    // Ids of zero or less stand for no player.
    if (man_id <= 0) continue;
    // A card no longer owned adds nothing.
    const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
    if (!card) continue;
    const int32_t value = type == StdManage::COMPANY   ? card->_company()
                          : type == StdManage::STADIUM ? card->_stadium()
                                                       : card->_clubhouse();
    // Each card is rounded up before it is added: two cards worth 40.4 give 41 + 41 = 82, whereas
    // rounding their total of 80.8 would give 81.
    sum += fnc_staff_param_value(*row, value);
  }
  return sum;
}

bool Manage2Manager::CalcLeftTimeStr(DateTime endTime, std::string& leftTimeStr) {
  const DateTime now = TimeManager::GetNowDateTime();
  // The comparison is strict, so an end time equal to now still counts as running, with 0 seconds
  // left.
  if (endTime < now) {
    leftTimeStr = "0:00";
    return false;
  }
  // The cast cuts off a fraction of a second instead of rounding it.
  const auto seconds = static_cast<int64_t>((endTime - now).TotalSeconds());
  leftTimeStr = Common::GetTimeLeftStr(seconds, false);
  return true;
}

// For callers that need just the text; an end time in the past reads "0:00".
std::string Manage2Manager::GetRemainTimeStr(DateTime buildEndTime) {
  std::string text;
  CalcLeftTimeStr(buildEndTime, text);
  return text;
}

std::string Manage2Manager::MakeManageMemberStr(const Manage::ManageUserData& record) {
  std::string text;
  for (int32_t type = StdManage::COMPANY; type <= StdManage::CLUBHOUSE; ++type) {
    // The bar depends on the type, not on the text so far, so there are two bars even when lists
    // are empty and a list's position tells its facility. Lists of 5,0 and nothing and 7 become
    // "5,0||7"; ids of empty slots are written too, which keeps the slot order.
    if (type != StdManage::COMPANY) text += "|";
    bool first = true;
    for (const int32_t id : record.GetCharaManIdList(type)) {
      if (!first) text += ",";
      text += std::to_string(id);
      first = false;
    }
  }
  return text;
}

std::string Manage2Manager::MakeManageMemberStr() {
  const auto record = ClubRecord();
  // Without a record the result equals that of three empty lists.
  return record ? MakeManageMemberStr(*record) : std::string("||");
}

// Fills in an entry for all three types even without a record, so two copies have the same keys
// and differ only in their lists.
Manage2Manager::StaffLists Manage2Manager::CopyStaffLists(const Manage::ManageUserData* record) {
  StaffLists lists;
  for (int32_t type = StdManage::COMPANY; type <= StdManage::CLUBHOUSE; ++type)
    lists[type] = record ? record->GetCharaManIdList(type) : std::vector<int32_t>{};
  return lists;
}

bool Manage2Manager::CheckDataChange(const StaffLists& prev, const Manage::ManageUserData* record) {
  // Order counts: two players swapped within one facility are a change, while a player moved away
  // and put back in the same slot is none.
  return CopyStaffLists(record) != prev;
}

bool Manage2Manager::CheckDataChange() const {
  return CheckDataChange(_prevData, ClubRecord().get());
}

bool Manage2Manager::IsTimingUpdateManageData() {
  const auto data = GameLib::UserDataManager::GetInstance();
  const auto record = data->Get<Manage::ManageUserData>(GameLib::UserDataManager::DataType::MANAGE);
  const auto log = data->Get<ManageLog>(GameLib::UserDataManager::DataType::MANAGE_LOG);
  // One missing or invalid part is enough to ask for a fetch, even if the other part is still
  // good.
  return !record || !record->IsValid() || !log || !log->IsValid();
}

std::shared_ptr<Manage::ManageUserData> Manage2Manager::ClubRecord() {
  return GameLib::UserDataManager::GetInstance()->Get<Manage::ManageUserData>(
      GameLib::UserDataManager::DataType::MANAGE);
}

std::shared_ptr<ManageLog> Manage2Manager::ClubLog() {
  return GameLib::UserDataManager::GetInstance()->Get<ManageLog>(
      GameLib::UserDataManager::DataType::MANAGE_LOG);
}

}  // namespace Manage2
