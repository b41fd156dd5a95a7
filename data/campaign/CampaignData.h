#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/user/UserDataSet.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class CampaignDataI;

// One row of the campaign master "db/campaign_data_m.dat".
class CampaignDataM {
 public:
  enum class CAMPAIGN_TYPE : int32_t {
    NONE = 0,
    CAHRA_TRAINING_ONE_DAY_FIRST_BIG_SUCCESS = 1,
    CAHRA_TRAINING_BIG_SUCCESS_UP = 2,
    FREE_SCOUT = 3,
  };
  // The rows in file order, as the master store publishes them.
  using Table = std::vector<std::shared_ptr<const CampaignDataM>>;
  static constexpr const char* kTableName = "CampaignDataM";

  CampaignDataM();
  // Absent or null keys keep the empty row's values; a value that does not convert fails
  // `status`.
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  // The master load: the rows of the file in its order, published whole; a failing row
  // publishes nothing.
  static ReadStatus SetTable(const Dict& rows);
  // The published rows (empty before the load or without the file).
  static std::shared_ptr<const Table> GetTable();

  int32_t GetCampaignId() const { return _campaign_id; }
  CAMPAIGN_TYPE GetCampaignType() const { return _campaign_type; }
  const std::string& GetCampaignText() const { return _campaign_text; }
  int32_t GetCampaignVal() const { return _campaign_val; }
  DateTime GetStartTime() const { return _start_time; }
  DateTime GetEndTime() const { return _end_time; }
  const std::string& GetImgPath() const { return _img_path; }

  // Only the first-training-of-the-day type: true until the player used it today.
  bool CanCampaign(const CampaignDataI* state) const;
  // From its start included to its end excluded.
  bool IsActiveAt(DateTime now) const { return _start_time <= now && now < _end_time; }

  int32_t _campaign_id = 0;
  CAMPAIGN_TYPE _campaign_type = CAMPAIGN_TYPE::NONE;
  std::string _campaign_text;
  int32_t _campaign_val = 0;
  DateTime _start_time;
  DateTime _end_time;
  std::string _img_path;
};

// The player's state of one campaign: for the first-training type the day "yyyyMMdd" of its
// last use, for free scouts the time until which the free play is used up.
class CampaignDataI {
 public:
  CampaignDataI(int32_t campaign_id, std::string val_str)
      : _campaign_id(campaign_id), _val_str(std::move(val_str)) {}
  int32_t GetCampaignId() const { return _campaign_id; }
  const std::string& GetValStr() const { return _val_str; }
  void SetDataM(std::shared_ptr<const CampaignDataM> row) { _campain_data_m = std::move(row); }

  int32_t _campaign_id;
  std::string _val_str;
  std::shared_ptr<const CampaignDataM> _campain_data_m;
};

namespace GameLib {

// The player's campaigns (per-user data type CAMPAIGN).
class UserCampaignData : public UserDataSet {
 public:
  // Item 1 of the TAB-separated text: "|"-separated entries of id "," value. No TAB, an entry
  // without a comma, an id that is not a decimal number or a repeated id fail `status` and
  // keep the held entries; otherwise they are replaced and the set is stamped with now less
  // its minutes and seconds.
  void SetResponseData(std::string_view text, ReadStatus& status);
  std::shared_ptr<CampaignDataI> GetCampaignDataI(int32_t campaign_id) const;
  // Valid within the clock hour in which it was set.
  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }

  // The data cache's builder of type CAMPAIGN: null (logged) when the text is refused.
  static std::shared_ptr<UserDataSet> Build(const Value& value);

  DateTime _setDataDate;
  std::map<int32_t, std::shared_ptr<CampaignDataI>> _campaign_data_i_list;
};

}  // namespace GameLib
