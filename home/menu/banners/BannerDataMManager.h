#pragma once

// The banners in force on the home menu: ordinary ones by their sort key, collaboration ones
// in file order, and one web-controlled banner, their links' placeholders filled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "home/menu/banners/BannerDataM.h"

class BannerDataMManager {
 public:
  using Row = std::shared_ptr<BannerDataM>;

  // The rows in force at now, from the install's file.
  void Create(DateTime now, const std::string& pageUrl);
  // The banners the server forces, whatever their period; drops from the caller's list the
  // ids already shown.
  void AddBanner(std::vector<int32_t>& bannerIdList);
  // A negative id: none.
  void SetupWebControllBanner(int32_t bannerId);
  // The web-controlled banner stays.
  void RemoveOutPeriodData(DateTime t);
  bool IsValid(DateTime t) const { return t < _nextUpdateTime; }

  const std::vector<Row>& GetBannerDataMCommonList() const { return _bannerDataMCommonList; }
  const std::vector<Row>& GetBannerDataMCollaboList() const { return _bannerDataMCollaboList; }
  const Row& GetBannerDataMWebControll() const { return _bannerDataMWebControll; }
  DateTime GetLastUpdateTime() const { return _lastUpdateTime; }
  DateTime GetNextUpdateTime() const { return _nextUpdateTime; }

  void SetupBannerDataM(BannerDataM& row) const { row.ReplaceTransition(_pageUrl); }
  static bool IsCollabo(const std::string& transition);
  static bool IsCodeInput(const std::string& transition);
  // "Never" for next-update times.
  static DateTime NeverUpdate();

 private:
  void Take(BannerDataM row);
  void SortCommon();

  std::vector<Row> _bannerDataMList;
  std::vector<Row> _bannerDataMCommonList;
  std::vector<Row> _bannerDataMCollaboList;
  Row _bannerDataMWebControll;
  DateTime _lastUpdateTime;
  DateTime _nextUpdateTime = NeverUpdate();
  std::string _pageUrl;
};
