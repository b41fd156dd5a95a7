#pragma once

// What the status-up and reset dialogs offer: the target levels one ex point a level pays for,
// and the heart price of buying back the spent points.

#include <cstdint>

namespace Chara::ExStatus {

// The status-up target: from current + 1 up to the lesser of the highest level and
// current + unspent points.
class StatusUpRange {
 public:
  StatusUpRange(int32_t current, int32_t highest, int32_t unspent);

  struct Target {
    int32_t level;
    bool can_minus, can_plus, can_decide;
    int32_t points_after;
    bool operator==(const Target&) const = default;
  };
  // The asked level clamped, with the buttons it leaves.
  Target At(int32_t asked) const;
  Target First() const { return At(_current + 1); }
  int32_t MaxLevel() const { return _maxLevel; }

 private:
  int32_t _current, _unspent, _maxLevel;
};

inline constexpr int32_t kResetHeartsPerPoint = 10;

struct ResetOffer {
  int64_t price;
  int64_t hearts_after;  // negative when short
  bool can_reset;
};
ResetOffer MakeResetOffer(int32_t used_points, int64_t hearts);

}  // namespace Chara::ExStatus
