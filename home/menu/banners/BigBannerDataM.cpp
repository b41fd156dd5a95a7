/*
 * Reads one big banner row and settles which of its three links the device uses. The constructor
 * keeps the common, iOS and Amazon links raw; InitTransition then overwrites the common one with
 * the chosen link, its placeholders filled.
 */
#include "home/menu/banners/BigBannerDataM.h"

#include "foundation/common/Common.h"
#include "home/menu/banners/BannerDataM.h"
#include "net/codec/CastMethod.h"

namespace {

constexpr const char* kBigBannerDefaultTime = "20151101000000";
constexpr int32_t kPlatformApple = 1;
constexpr int32_t kPlatformAmazon = 4;

}  // namespace

BigBannerDataM::BigBannerDataM(const Dict& row, ReadStatus& status) {
  _big_banner_id = CastMethod::GetInt(row, "big_banner_id", 0, status);
  _start_time = CastMethod::GetDate(row, "start_time", kBigBannerDefaultTime, status);
  _end_time = CastMethod::GetDate(row, "end_time", kBigBannerDefaultTime, status);
  PITCH_CAST_FIELDS(GetString, row, status, _img_path, _transition, _transition_ios,
                    _transition_amazon);
  _view_sort = CastMethod::GetInt(row, "view_sort", 0, status);
  PITCH_CAST_FIELDS(GetString, row, status, _text_title, _text_detail);
}

void BigBannerDataM::InitTransition(const std::string& pageUrl) {
  std::string link = _transition;
  const int32_t platform = Common::GetPlatformType();
  // A platform link wins only when it is not empty: platform 4 with an empty Amazon link keeps the
  // common one.
  if (platform == kPlatformApple && !_transition_ios.empty()) link = _transition_ios;
  if (platform == kPlatformAmazon && !_transition_amazon.empty()) link = _transition_amazon;
  // Where the common link was used, its placeholders are now gone, so a second call with another
  // page leaves it unchanged.
  _transition = link.empty() ? std::string() : BannerDataM::ReplacePlaceholders(link, pageUrl);
}
