// One notice and one banner of the information server's answer.
#pragma once

// Each is one line of the answer, its fields split at a separator character (the carriage
// return) in the order below. Setup reads them all or nothing: a line with too few fields or
// a number or date that does not read leaves the record as it was and answers false.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

class InfoListDataM {
 public:
  bool Setup(std::string_view line, char separator);

  int32_t _id = 0;
  std::string _title;
  DateTime _openDate;
  int32_t _platform = 0;
  int32_t _priority = 0;
  int32_t _cache = 0;
  int32_t _tabId = 0;
};

class InfoListBannerDataM {
 public:
  bool Setup(std::string_view line, char separator);

  int32_t _manId = 0;
  DateTime _startTime;
  DateTime _endTime;
  // Below the banner picture folder; every "./" in it is dropped.
  std::string _imgPath;
  std::string _link;
  int32_t _sort = 0;
  int32_t _platform = 0;
  int32_t _cache = 0;
};
