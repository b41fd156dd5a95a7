#pragma once

// One costume of a heroine from "db/chara_appearance_data_m.dat": its parameter bonuses, skill,
// trust stages and release date.

#include <cstdint>
#include <string>
#include <vector>

#include "data/chara/ParamFields.h"
#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class CharaAppearanceDataM : public StdChara::ParamFields {
 public:
  // One trust stage: the trust at which it is reached and the story it opens.
  struct AppearanceStageData {
    int32_t _favor = 0;
    std::string _adv_id;
  };

  CharaAppearanceDataM() = default;
  // The ids, the nine bonuses and "skill_id" must be integer values; "name", "about" and
  // "stage_data" ("trust,story" pieces joined by "|") are required; "release_date" optional
  // (2015-01-01 00:00:00). Fails `status` otherwise.
  CharaAppearanceDataM(const Dict& row, ReadStatus& status);

  int32_t MaxFavor() const { return _stage_data.empty() ? 0 : _stage_data.back()._favor; }
  int32_t MaxStage() const { return static_cast<int32_t>(_stage_data.size()); }
  std::string Appearance() const;
  // The bonus of parameter 0 (shoot) to 8 (clubhouse); 0 for any other index.
  int32_t operator[](int32_t index) const { return StdChara::kParamFieldIndex.At(*this, index); }

  int32_t _chara_id = 0;
  int32_t _pose = 0;
  int32_t _costume = 0;
  std::string _name;
  std::string _about;
  int32_t _skill_id = -1;
  std::vector<AppearanceStageData> _stage_data;
  DateTime _releaseDate = DateTime::MinValue();
};
