/*
 * Turns master rows and per-user server text into campaign objects and tells whether a daily
 * campaign is still open to the player. Master rows go through SetTable into the shared master
 * store, and GetTable reads them back from there. The user's entries come through Build, which
 * runs SetResponseData on a new set and hands the set out only if the parse succeeded. The two
 * sides meet in CanCampaign, which weighs a master row against the user's state.
 */
#include "data/campaign/CampaignData.h"

#include <string>

#include "data/HourStamp.h"
#include "data/master/MasterTableRead.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace {
// A row without dates gets this one time as both start and end; as the end is excluded, IsActiveAt
// is then false at every moment.
constexpr std::string_view kNoTime = "20151101000000";
}

CampaignDataM::CampaignDataM()
    : _start_time(TimeManager::String2DateTime2(kNoTime)),
      _end_time(TimeManager::String2DateTime2(kNoTime)) {}

void CampaignDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _campaign_id = CastMethod::GetInt(row, "campaign_id", 0, status);
  // A number outside the enumerators is kept as it is; CanCampaign answers false for it.
  _campaign_type = static_cast<CAMPAIGN_TYPE>(CastMethod::GetInt(row, "campaign_type", 0, status));
  _campaign_text = CastMethod::GetString(row, "campaign_text", "", status);
  _campaign_val = CastMethod::GetInt(row, "campaign_val", 0, status);
  _start_time = CastMethod::GetDate(row, "start_time", kNoTime, status);
  _end_time = CastMethod::GetDate(row, "end_time", kNoTime, status);
  _img_path = CastMethod::GetString(row, "img_path", "", status);
}

ReadStatus CampaignDataM::SetTable(const Dict& rows) {
  return GameLib::BuildMasterTable<Table>(kTableName, rows, GameLib::MasterBuild::Replace,
                                          [](Table& table, const Dict& row, ReadStatus& status) {
                                            auto data = std::make_shared<CampaignDataM>();
                                            data->SetData_fromMetaObj(row, status);
                                            table.push_back(std::move(data));
                                          });
}

std::shared_ptr<const CampaignDataM::Table> CampaignDataM::GetTable() {
  auto published = GameLib::MasterTables::Instance().Built<Table>(kTableName);
  // An empty table stands in for a missing one, so callers can loop over the result without a null
  // check.
  return published ? published : std::make_shared<const Table>();
}

bool CampaignDataM::CanCampaign(const CampaignDataI* state) const {
  if (_campaign_type != CAMPAIGN_TYPE::CAHRA_TRAINING_ONE_DAY_FIRST_BIG_SUCCESS) return false;
  // A null state counts as not used yet. The stamp is compared as text, so an empty or differently
  // written value also counts as not used today.
  return state == nullptr || state->GetValStr() != TimeManager::GetNowTime("yyyyMMdd");
}

namespace GameLib {

void UserCampaignData::SetResponseData(std::string_view text, ReadStatus& status) {
  ResStrParser fields;
  fields.ImportString(text);
  if (fields.Count() < 2) {
    status.Fail("campaign text has no TAB");
    return;
  }
  // Entries are gathered aside and moved in after the last one has parsed, so an early return
  // leaves the old entries together with their old stamp.
  std::map<int32_t, std::shared_ptr<CampaignDataI>> entries;
  for (const std::string& entry : Common::SplitText(fields.GetVal<std::string>(1), "|")) {
    const size_t comma = entry.find(',');
    if (comma == std::string::npos) {
      status.Fail("campaign entry \"" + entry + "\" has no comma");
      return;
    }
    const std::optional<int32_t> id = NumberText::ParseInt32(entry.substr(0, comma));
    if (!id) {
      status.Fail("campaign entry \"" + entry + "\": id is not a decimal number");
      return;
    }
    const size_t end = entry.find(',', comma + 1);
    // Without a second comma npos is passed as the length and takes the rest. Otherwise the value
    // ends before that comma and what follows is ignored: "12,abc,9" has commas at 2 and 6, and 6
    // - 2 - 1 = 3 characters give "abc".
    std::string value = entry.substr(comma + 1, end == std::string::npos ? end : end - comma - 1);
    if (!entries.emplace(*id, std::make_shared<CampaignDataI>(*id, std::move(value))).second) {
      status.Fail("campaign id " + std::to_string(*id) + " appears twice");
      return;
    }
  }
  _campaign_data_i_list = std::move(entries);
  _setDataDate = HourStamp::Now();
}

std::shared_ptr<CampaignDataI> UserCampaignData::GetCampaignDataI(int32_t campaign_id) const {
  auto it = _campaign_data_i_list.find(campaign_id);
  return it == _campaign_data_i_list.end() ? nullptr : it->second;
}

bool UserCampaignData::IsValid() const {
  return HourStamp::IsCurrent(_setDataDate);
}

std::shared_ptr<UserDataSet> UserCampaignData::Build(const Value& value) {
  auto set = std::make_shared<UserCampaignData>();
  ReadStatus status;
  set->SetResponseData(value.ToText(), status);
  if (!status) {
    engine::LogError("UserCampaignData: " + status.error());
    return nullptr;
  }
  return set;
}

}  // namespace GameLib
