#pragma once

// The home's first response: backgrounds, banners, big banners, the banner pages' base address,
// whether the owner's choice opens, and timed rates.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

namespace OwnerRoomVer5 {

// One timed rate row.
struct NpcRateData {
  NpcRateData() = default;
  explicit NpcRateData(const Dict& row);
  // Start to end, both ends included; a row without an end never is.
  bool IsEffective() const;

  int32_t _rate = 0;
  int32_t _priority = 0;
  bool _is_tap = false;
  std::string _start_time;
  std::string _end_time;
};

struct OwnerRoomVer5ResponseData {
  OwnerRoomVer5ResponseData() = default;
  explicit OwnerRoomVer5ResponseData(const Dict& response);
  // The effective row of highest priority; the last one among equals.
  std::optional<NpcRateData> GetNpcRateDataByPriorityFirst() const;

  std::vector<int32_t> _bannerIdList;  // test banners first
  int32_t _webControllBannerId = -1;
  std::vector<int32_t> _bigBannerIdList;
  std::vector<NpcRateData> _npcRateDataList;
  std::vector<int32_t> _BGImageIdList;
  std::string _pageUrl;
  bool _isGotoMyStamem = false;
};

}  // namespace OwnerRoomVer5
