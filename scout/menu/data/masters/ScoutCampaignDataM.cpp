/*
 * Loads campaign display rows through the shared master reader.
 */
#include "scout/menu/data/masters/ScoutCampaignDataM.h"

#include "net/codec/CastMethod.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

std::vector<ScoutCampaignDataM> ScoutCampaignDataM::LoadGetDataMList() {
  return Gacha::ReadScoutMasterRows<ScoutCampaignDataM>(kFile);
}

void ScoutCampaignDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _campaignId = CastMethod::GetInt(row, "campaign_id", 0, status);
  _imgPath = CastMethod::GetString(row, "img_path", "", status);
  _spriteName = CastMethod::GetString(row, "sprite_name", "", status);
  // The play dialog turns each "＠" in this title into a line break, so the text is kept here just
  // as the table has it.
  _dialogTitleText = CastMethod::GetString(row, "dialog_title_text", "", status);
}
