// The campaign lookups: by id, running now, the free-scout offer, and by an id list.

#include "core/game/GameMgr.h"
#include "data/campaign/CampaignData.h"
#include "data/user/UserDataManager.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace {

using Campaign = std::shared_ptr<const CampaignDataM>;

std::shared_ptr<const CampaignDataM::Table> Campaigns() {
  static const auto empty = std::make_shared<const CampaignDataM::Table>();
  auto table = CampaignDataM::GetTable();
  return table ? table : empty;
}

}  // namespace

Campaign GameMgr::GetCampaignDataM(int32_t campaign_id) {
  const auto table = Campaigns();  // held: a temporary would die before the loop
  for (const Campaign& row : *table) {
    if (row && row->GetCampaignId() == campaign_id) return row;
  }
  return nullptr;
}

std::vector<Campaign> GameMgr::GetActiveCampaignDataMList() {
  const DateTime now = TimeManager::GetNowDateTime();
  std::vector<Campaign> active;
  const auto table = Campaigns();  // held: a temporary would die before the loop
  for (const Campaign& row : *table) {
    if (row && row->IsActiveAt(now)) active.push_back(row);
  }
  return active;
}

Campaign GameMgr::GetActiveCampaignDataM_freeScoutType() {
  const DateTime now = TimeManager::GetNowDateTime();
  const auto user =
      UserDataManager::GetInstance()->Get<UserCampaignData>(UserDataManager::DataType::CAMPAIGN);
  Campaign offer;
  const auto table = Campaigns();  // held: a temporary would die before the loop
  for (const Campaign& row : *table) {
    if (!row || !row->IsActiveAt(now) ||
        row->GetCampaignType() != CampaignDataM::CAMPAIGN_TYPE::FREE_SCOUT) {
      continue;
    }
    if (user) {
      // Used until the date of the player's record.
      if (const auto record = user->GetCampaignDataI(row->GetCampaignId());
          record && now < TimeManager::String2DateTime2(record->GetValStr())) {
        continue;
      }
    }
    if (!offer || offer->GetEndTime() <= row->GetEndTime()) offer = row;
  }
  return offer;
}

std::vector<Campaign> GameMgr::GetCampaignDataMList_fromCampaignIdAryStr(
    std::string_view campaign_id_ary) {
  std::vector<Campaign> result;
  std::size_t start = 0;
  while (start <= campaign_id_ary.size()) {
    const std::size_t end = std::min(campaign_id_ary.find(',', start), campaign_id_ary.size());
    const std::string_view piece = campaign_id_ary.substr(start, end - start);
    start = end + 1;
    const std::optional<int32_t> id = NumberText::ParseInt32(piece);
    if (!id || *id < 0) continue;
    if (Campaign row = GetCampaignDataM(*id)) result.push_back(std::move(row));
  }
  return result;
}

}  // namespace GameLib
