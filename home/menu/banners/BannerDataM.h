#pragma once

// The home menu's banners: the rows of "db/banner_data_m.dat".

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class BannerDataM {
 public:
  static constexpr const char* FILE_PATH = "db/banner_data_m.dat";

  BannerDataM() = default;
  BannerDataM(const Dict& row, ReadStatus& status);

  // The install's rows in file order; none without the file, the rows before a bad one.
  static std::vector<BannerDataM> GetDataMListFromFile();
  // The same, only the rows of these ids.
  static std::vector<BannerDataM> GetDataMListFromFile(const std::vector<int32_t>& bannerIdList);

  bool IsStart(DateTime t) const { return _start_time <= t; }
  // Ended at its end instant.
  bool IsEnd(DateTime t) const { return _end_time <= t; }
  bool IsInPeriod(DateTime t) const { return _start_time <= t && t <= _end_time; }
  bool IsTargetPlatform() const;
  bool hasBackUrl() const { return !_backUrl.empty(); }
  void ReplaceTransition(const std::string& pageUrl);

  // The link's placeholders: the home page, the user id and the platform type.
  static std::string ReplacePlaceholders(std::string transition, const std::string& pageUrl);

  int32_t BannerId() const { return _banner_id; }
  DateTime StartTime() const { return _start_time; }
  DateTime EndTime() const { return _end_time; }
  const std::string& ImgId() const { return _img_id; }
  bool ViewFlg() const { return _view_flg; }
  int32_t ViewSort() const { return _view_sort; }
  const std::string& Transition() const { return _transition; }
  const std::string& BackUrl() const { return _backUrl; }
  const std::string& EventText() const { return _event_text; }
  int32_t Platform() const { return _platform; }

 private:
  int32_t _banner_id = 0;
  DateTime _start_time;
  DateTime _end_time;
  std::string _img_id;
  std::string _transition;
  std::string _backUrl;
  std::string _event_text;
  bool _view_flg = false;
  int32_t _view_sort = 0;
  int32_t _platform = 0;
};
