#include "chara/growth/exstatus/ExStatusRules.h"

namespace Chara::ExStatus {

StatusUpRange::StatusUpRange(int32_t current, int32_t highest, int32_t unspent)
    : _current(current), _unspent(unspent), _maxLevel(highest) {
  if (int64_t{unspent} < int64_t{highest} - current) _maxLevel = current + unspent;
}

StatusUpRange::Target StatusUpRange::At(int32_t asked) const {
  // The clamps run in this order, so at the top (or without points) the target falls back to
  // the current level and nothing can be decided.
  Target t{asked, true, true, true, 0};
  if (t.level <= _current + 1) {
    t.level = _current + 1;
    t.can_minus = false;
  }
  if (t.level >= _maxLevel) {
    t.level = _maxLevel;
    t.can_plus = false;
  }
  if (t.level <= _current) {
    t.level = _current;
    t.can_decide = false;
  }
  t.points_after = _unspent + _current - t.level;
  return t;
}

ResetOffer MakeResetOffer(int32_t used_points, int64_t hearts) {
  const int64_t price = int64_t{used_points} * kResetHeartsPerPoint;
  return {price, hearts - price, hearts - price >= 0};
}

}  // namespace Chara::ExStatus
