#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// The picture and dialog title of one scout campaign ("db/scout_campaign_data_m.dat").
class ScoutCampaignDataM {
 public:
  static constexpr const char* kFile = "db/scout_campaign_data_m.dat";

  // Every row in file order; none when the table is not installed.
  static std::vector<ScoutCampaignDataM> LoadGetDataMList();
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

  int32_t _campaignId = 0;
  std::string _imgPath;
  std::string _spriteName;
  std::string _dialogTitleText;
};
