/*
 * Selects the banners that may show now and keeps them in a full list plus a common and a
 * collaboration list, which share the same records. Create rebuilds these and works out when a
 * rebuild is next due; AddBanner then appends forced rows. Create has to come first, because it
 * stores the page address that AddBanner and SetupWebControllBanner put into links.
 */
#include "home/menu/banners/BannerDataMManager.h"

#include <algorithm>

#include "foundation/common/Common.h"

namespace {

// Kept out of the carousel whatever its period; the server may still force it.
constexpr int32_t kHiddenBannerId = 5000;

}  // namespace

DateTime BannerDataMManager::NeverUpdate() {
  static const DateTime never = *DateTime::FromParts(2099, 1, 1);
  return never;
}

void BannerDataMManager::Create(DateTime now, const std::string& pageUrl) {
  _bannerDataMList.clear();
  _bannerDataMCommonList.clear();
  _bannerDataMCollaboList.clear();
  _lastUpdateTime = now;
  // Starts at the far limit and is pulled back to the earliest start still to come: at 10:00, with
  // rows starting at 12:00 and 11:00, it ends as 11:00.
  _nextUpdateTime = NeverUpdate();
  _pageUrl = pageUrl;
  for (BannerDataM& row : BannerDataM::GetDataMListFromFile()) {
    if (row.IsEnd(now)) continue;
    if (!row.IsStart(now)) {
      _nextUpdateTime = std::min(_nextUpdateTime, row.StartTime());
      continue;
    }
    // Checked after the start time, so a future row for another platform still brings the next
    // update nearer.
    if (!row.IsTargetPlatform() || row.BannerId() == kHiddenBannerId) continue;
    // Before release only the scout banners show.
    if (Common::IS_PRE_PRODUCTION && row.Transition().find("scene://scout") == std::string::npos)
      continue;
    Take(std::move(row));
  }
  SortCommon();
}

void BannerDataMManager::AddBanner(std::vector<int32_t>& bannerIdList) {
  // Works on the caller's own list; what is left are the ids still to be read from the file.
  std::erase_if(bannerIdList, [this](int32_t id) {
    return std::any_of(_bannerDataMList.begin(), _bannerDataMList.end(),
                       [id](const Row& row) { return row->BannerId() == id; });
  });
  if (bannerIdList.empty()) return;
  for (BannerDataM& row : BannerDataM::GetDataMListFromFile(bannerIdList))
    if (row.IsTargetPlatform()) Take(std::move(row));
  SortCommon();
}

void BannerDataMManager::SetupWebControllBanner(int32_t bannerId) {
  // Cleared first, so a negative id or one without a row leaves no banner rather than the previous
  // one.
  _bannerDataMWebControll = nullptr;
  if (bannerId < 0) return;
  std::vector<BannerDataM> rows = BannerDataM::GetDataMListFromFile({bannerId});
  if (rows.empty()) return;
  SetupBannerDataM(rows.front());
  _bannerDataMWebControll = std::make_shared<BannerDataM>(std::move(rows.front()));
}

void BannerDataMManager::RemoveOutPeriodData(DateTime t) {
  const auto out = [t](const Row& row) { return !row->IsInPeriod(t); };
  std::erase_if(_bannerDataMList, out);
  std::erase_if(_bannerDataMCommonList, out);
  std::erase_if(_bannerDataMCollaboList, out);
}

bool BannerDataMManager::IsCollabo(const std::string& transition) {
  const size_t at = transition.find("collaboration");
  return at != std::string::npos && at > 0;
}

bool BannerDataMManager::IsCodeInput(const std::string& transition) {
  size_t begin = 0;
  while (true) {
    const size_t end = transition.find('/', begin);
    if (transition.compare(begin, end == std::string::npos ? std::string::npos : end - begin,
                           "code") == 0)
      return true;
    if (end == std::string::npos) return false;
    begin = end + 1;
  }
}

void BannerDataMManager::Take(BannerDataM row) {
  // Filled before the record is sorted into a list, so IsCollabo judges the finished link.
  SetupBannerDataM(row);
  auto taken = std::make_shared<BannerDataM>(std::move(row));
  _bannerDataMList.push_back(taken);
  (IsCollabo(taken->Transition()) ? _bannerDataMCollaboList : _bannerDataMCommonList)
      .push_back(taken);
}

void BannerDataMManager::SortCommon() {
  // Stable, so rows with equal keys stay in the order taken, with forced rows behind those from
  // Create.
  std::stable_sort(_bannerDataMCommonList.begin(), _bannerDataMCommonList.end(),
                   [](const Row& a, const Row& b) { return a->ViewSort() < b->ViewSort(); });
}
