/*
 * Turns rows of the banner table into typed records and fills the placeholders in their links. The
 * list readers leave file access to the shared menu master reader, and the filtered one is the
 * full read with the unwanted rows erased. Links come out raw, so ReplaceTransition has to run
 * before one is followed.
 */
#include "home/menu/banners/BannerDataM.h"

#include <algorithm>

#include "data/user/UserData.h"
#include "foundation/common/Common.h"
#include "home/menu/data/MenuMasterFile.h"
#include "net/codec/CastMethod.h"

namespace {

// A row without times is long over.
constexpr const char* kDefaultTime = "20151101000000";

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty: it would match at each position and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

BannerDataM::BannerDataM(const Dict& row, ReadStatus& status) {
  _banner_id = CastMethod::GetInt(row, "banner_id", 0, status);
  _start_time = CastMethod::GetDate(row, "start_time", kDefaultTime, status);
  _end_time = CastMethod::GetDate(row, "end_time", kDefaultTime, status);
  PITCH_CAST_FIELDS(GetString, row, status, _img_id, _transition);
  _backUrl = CastMethod::GetString(row, "back_url", "", status);
  _event_text = CastMethod::GetString(row, "event_text", "", status);
  // Exactly 1 means true; 0, 2 or a missing field gives false.
  _view_flg = CastMethod::GetInt(row, "view_flg", 0, status) == 1;
  PITCH_CAST_FIELDS(GetInt, row, status, _view_sort, _platform);
}

std::vector<BannerDataM> BannerDataM::GetDataMListFromFile() {
  return menudata::ReadMenuMasterRows<BannerDataM>(FILE_PATH);
}

std::vector<BannerDataM> BannerDataM::GetDataMListFromFile(
    const std::vector<int32_t>& bannerIdList) {
  std::vector<BannerDataM> rows = GetDataMListFromFile();
  // The result keeps the file's order, not that of the ids. An id without a row is silently
  // absent, and an empty id list gives no rows.
  std::erase_if(rows, [&bannerIdList](const BannerDataM& row) {
    return std::find(bannerIdList.begin(), bannerIdList.end(), row._banner_id) ==
           bannerIdList.end();
  });
  return rows;
}

bool BannerDataM::IsTargetPlatform() const {
  return Common::IsTargetPlatform(_platform);
}

void BannerDataM::ReplaceTransition(const std::string& pageUrl) {
  _transition = ReplacePlaceholders(std::move(_transition), pageUrl);
}

std::string BannerDataM::ReplacePlaceholders(std::string transition, const std::string& pageUrl) {
  // The page goes in first, so a user or platform placeholder inside the page address is filled by
  // the next two steps.
  ReplaceAll(transition, "!replace_kst_page!", pageUrl);
  ReplaceAll(transition, "!replace_ui!", std::to_string(UserData::GetUserId()));
  ReplaceAll(transition, "!replace_pf!", std::to_string(Common::GetPlatformType()));
  return transition;
}
