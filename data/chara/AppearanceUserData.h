#pragma once

// One costume a card owns: its trust value, skill, lock and completion, ability and sub skill,
// and the costume master row.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class CharaAppearanceDataM;

namespace StdChara {

class AppearanceUserData {
 public:
  AppearanceUserData() = default;
  // From one owned-costume entry: tab-separated pose, costume, trust, skill id, lock flag,
  // completion flag, compact time got, then optionally ability id and sub skill id. Fewer than
  // seven pieces or a bad number among them fails `status`; missing or bad optional pieces are
  // reported (crash report and log) and leave -1.
  AppearanceUserData(int32_t chara_id, std::string_view entry, ReadStatus& status);

  // The appearance key of the pose and costume ("0102").
  std::string Appearance() const;
  // A copy that shares the master row.
  std::shared_ptr<AppearanceUserData> Clone() const {
    return std::make_shared<AppearanceUserData>(*this);
  }

  int32_t _chara_id = 0;
  int32_t _pose = 0;
  int32_t _costume = 0;
  int32_t _favor = 0;
  int32_t _skill_id = 0;
  int32_t _lock = 1;
  int32_t _complete = 0;
  DateTime _get_time = DateTime::MinValue();
  int32_t _ability_id = -1;
  int32_t _sub_skill_id = -1;
  // Null when the costume master has no such costume.
  std::shared_ptr<const CharaAppearanceDataM> _dataM;
};

}  // namespace StdChara
