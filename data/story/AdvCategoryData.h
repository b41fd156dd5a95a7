#pragma once

// One row of the scenario category table "db/adv_category_data_m.dat": a main and sub
// category with its name, banner, cast, kind and sort key. The game manager keeps the rows by
// category number; the selection scene lists the released ones.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace Scenario2 {

class AdvCategoryData {
 public:
  enum class AdvType : int32_t { NONE = 0, EVENT = 1, ETC = 2 };

  static constexpr const char* FILE_PATH = "db/adv_category_data_m.dat";

  AdvCategoryData() = default;
  // "category_main", "category_sub" and "sort" are required; a value that does not read fails
  // `status`. `now` decides the sale flag.
  AdvCategoryData(const Dict& row, DateTime now, ReadStatus& status);

  // The row has a release time and the clock has reached it.
  bool IsReleased(DateTime now) const { return _releaseTime && *_releaseTime <= now; }

  std::optional<DateTime> _releaseTime;
  bool _isSell = false;
  int32_t _mainCategory = 0;
  int32_t _subCategory = 0;
  std::optional<std::string> _categoryName;
  std::optional<std::string> _description;
  int32_t _imgNumber = 0;
  std::vector<std::string> _charaPoseCustumeIdAry;
  AdvType _adv_type = AdvType::NONE;
  int32_t _sort = 0;
  // The banner picture once the event list has loaded it.
  std::shared_ptr<engine::Sprite> banner_sprite;
};

}  // namespace Scenario2
