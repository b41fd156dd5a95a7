#pragma once

// The home's big banners: the rows of "db/big_banner_data_m.dat".

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class BigBannerDataM {
 public:
  static constexpr const char* FILE_PATH = "db/big_banner_data_m.dat";

  BigBannerDataM() = default;
  BigBannerDataM(const Dict& row, ReadStatus& status);

  bool IsStart(DateTime t) const { return _start_time <= t; }
  // Still in force at its end instant.
  bool IsEnd(DateTime t) const { return _end_time < t; }
  bool IsInPeriod(DateTime t) const { return _start_time <= t && t <= _end_time; }
  // The device's platform's link, its placeholders filled.
  void InitTransition(const std::string& pageUrl);

  int32_t _big_banner_id = 0;
  DateTime _start_time;
  DateTime _end_time;
  std::string _img_path;
  std::string _transition;
  std::string _transition_ios;
  std::string _transition_amazon;
  int32_t _view_sort = 0;
  std::string _text_title;
  std::string _text_detail;
};
