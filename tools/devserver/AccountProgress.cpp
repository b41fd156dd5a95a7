// The stand-in account's progress: action points that recover by the clock, are spent by
// matches and refilled for hearts; the owner's experience, level and fan points a match earns.

#include <algorithm>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Fields of the status record "user_data2".
constexpr size_t kActField = 1;
constexpr size_t kActMaxField = 2;
// Time at which the next point arrives, in the unit ToCompact gives. It holds kNoDue while no step
// is running, so it must be read together with the two fields before it.
constexpr size_t kActDueField = 3;
constexpr size_t kLevelField = 4;
constexpr size_t kGoldField = 5;
constexpr size_t kExpField = 6;
constexpr size_t kFanPointField = 8;
// The due time of a full gauge.
constexpr int64_t kNoDue = -1;

}  // namespace

void AccountStore::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// Replaces the whole table; of two rows with the same level the later one stays. The map keeps the
// rows in level order.
void AccountStore::SetOwnerLevels(std::vector<OwnerLevel> rows) {
  std::lock_guard lock(_mutex);
  _levels.clear();
  for (const OwnerLevel& row : rows) _levels[row.lv] = row;
}

// A constant that is missing, unreadable, zero or negative gives way to the fallback. Callers
// divide by the result (the recovery interval, the price of a point), so it has to stay above 0.
int64_t AccountStore::ConstNumber(std::string_view name, int64_t fallback) const {
  const Value* value = _constants.Find(name);
  const auto number = value ? NumberText::ParseInt64(value->ToText()) : std::nullopt;
  return number && *number > 0 ? *number : fallback;
}

// The caller holds _mutex. It is const because plain reads such as ActionPoints call it too, and
// it writes the mutable status record.
void AccountStore::RecoverActionPointsLocked() const {
  const int64_t now = StatusNumber(kActField);
  const int64_t max = StatusNumber(kActMaxField);
  const int64_t due = StatusNumber(kActDueField);
  // A gauge above its maximum is left as it is, not cut down; just the pending step is dropped.
  if (now >= max) {
    _user_data2[kActDueField] = std::to_string(kNoDue);
    return;
  }
  const int64_t clock = ToCompact(_clock());
  if (due == kNoDue || clock < due) return;
  const int64_t interval = ConstNumber("REC_ACT_TIME_INTERVAL", kActIntervalSeconds);
  // The first point falls at the due time itself, hence the 1. With an interval of 300, a due time
  // of 1000 and a clock of 1650, the steps are 1 + 650 / 300 = 3 (at 1000, 1300 and 1600) and the
  // next due time is 1000 + 900 = 1900, so the 50 seconds already waited still count.
  const int64_t steps = 1 + (clock - due) / interval;
  const int64_t recovered = std::min(max, now + steps);
  _user_data2[kActField] = std::to_string(recovered);
  _user_data2[kActDueField] = std::to_string(recovered >= max ? kNoDue : due + steps * interval);
}

std::optional<Dict> AccountStore::SpendActionPoints(int32_t points) {
  std::lock_guard lock(_mutex);
  RecoverActionPointsLocked();
  const int64_t now = StatusNumber(kActField);
  if (points < 0 || now < points) return std::nullopt;
  // A gauge already below its maximum keeps its running due time, so spending again does not push
  // the next point back.
  SetStatusNumber(kActField, now - points);
  // A gauge that was full starts its first step now.
  if (now - points < StatusNumber(kActMaxField) && StatusNumber(kActDueField) == kNoDue) {
    SetStatusNumber(kActDueField, ToCompact(_clock()) +
                                      ConstNumber("REC_ACT_TIME_INTERVAL", kActIntervalSeconds));
  }
  return SystemKeysLocked();
}

std::optional<Dict> AccountStore::SpendFanPoints(int64_t points) {
  std::lock_guard lock(_mutex);
  const int64_t held = StatusNumber(kFanPointField);
  if (points < 0 || held < points) return std::nullopt;
  SetStatusNumber(kFanPointField, held - points);
  return SystemKeysLocked();
}

Dict AccountStore::CureActionPoints() {
  std::lock_guard lock(_mutex);
  RecoverActionPointsLocked();
  const int64_t now = StatusNumber(kActField);
  const int64_t missing = StatusNumber(kActMaxField) - now;
  const int64_t price = ConstNumber("COST_ACT_CURE", kActCureHearts);
  // Restores what the hearts pay for: with 5 points missing, 7 hearts and a price of 2, 7 / 2 = 3
  // points come back for 6 hearts. A gauge above its maximum makes this negative, and then nothing
  // is taken or set.
  const int64_t restored = std::min(missing, (_free + _pay) / price);
  if (missing > 0 && restored < 1)
    return Refused(kShortCode, "Not enough Nova Hearts to restore action points.");
  if (restored > 0) {
    TakeLocked(kHeartsItem, restored * price);
    SetStatusNumber(kActField, now + restored);
  }
  // The due time is not touched above: building the keys runs the recovery again, which clears it
  // if the gauge is now full and leaves a partly filled gauge its running step.
  Dict answer = SystemKeysLocked();
  answer.Set("res_code", 0);
  return answer;
}

std::optional<AccountStore::Growth> AccountStore::Earn(int64_t gold, int64_t fan_points,
                                                       int64_t owner_exp,
                                                       std::string_view rewards) {
  std::lock_guard lock(_mutex);
  RecoverActionPointsLocked();
  Growth growth;
  growth.before_lv = static_cast<int32_t>(StatusNumber(kLevelField));
  growth.before_exp = StatusNumber(kExpField);
  growth.before_friend = FriendMaxLocked(growth.before_lv);
  growth.before_gold = StatusNumber(kGoldField);
  growth.before_rental_point = HeldLocked(kRentalPointItem);
  // The rewards go first because they are the one part that can be refused; nothing has been
  // earned yet at that point. The before values are read earlier still, so gold or rental points
  // among the rewards show up in the growth.
  if (!GiveLocked(rewards, 1)) return std::nullopt;
  SetStatusNumber(kGoldField, StatusNumber(kGoldField) + gold);
  SetStatusNumber(kFanPointField, StatusNumber(kFanPointField) + fan_points);
  growth.after_exp = growth.before_exp + std::max<int64_t>(owner_exp, 0);
  SetStatusNumber(kExpField, growth.after_exp);
  growth.after_lv = growth.before_lv;
  // A row's experience is a total, not a step from the level before, and one match can pass
  // several levels. With level 2 at 100 and level 3 at 250, going from 90 to 290 lands on level 3.
  for (const auto& [lv, row] : _levels) {
    if (lv > growth.after_lv && row.exp <= growth.after_exp) growth.after_lv = lv;
  }
  if (growth.after_lv > growth.before_lv) {
    int64_t act_max = StatusNumber(kActMaxField);
    // Adds up each level passed, since the maximum is stored and not derived: from level 1 to 3
    // the rows of 2 and 3 count. A level without a row adds nothing.
    for (int32_t lv = growth.before_lv + 1; lv <= growth.after_lv; ++lv) {
      if (const OwnerLevel* row = LevelRowLocked(lv)) act_max += row->add_act_max;
    }
    // A new level fills the gauge.
    SetStatusNumber(kLevelField, growth.after_lv);
    SetStatusNumber(kActMaxField, act_max);
    SetStatusNumber(kActField, act_max);
    SetStatusNumber(kActDueField, kNoDue);
  }
  growth.after_friend = FriendMaxLocked(growth.after_lv);
  growth.after_gold = StatusNumber(kGoldField);
  growth.after_rental_point = HeldLocked(kRentalPointItem);
  return growth;
}

const AccountStore::OwnerLevel* AccountStore::LevelRowLocked(int32_t lv) const {
  const auto row = _levels.find(lv);
  return row == _levels.end() ? nullptr : &row->second;
}

// Derived anew on each call from the base and the rows up to `lv`, unlike the action point
// maximum, which the status record stores. With a base of 30 and rows adding 0, 2 and 2, level 3
// has 34.
int32_t AccountStore::FriendMaxLocked(int32_t lv) const {
  int64_t slots = ConstNumber("FRIEND_MAX", kBaseFriendMax);
  for (const auto& [row_lv, row] : _levels) {
    if (row_lv <= lv) slots += row.add_friend_max;
  }
  return static_cast<int32_t>(slots);
}

int32_t AccountStore::ActionPoints() const {
  std::lock_guard lock(_mutex);
  RecoverActionPointsLocked();
  return static_cast<int32_t>(StatusNumber(kActField));
}

int32_t AccountStore::ActionPointsMax() const {
  std::lock_guard lock(_mutex);
  return static_cast<int32_t>(StatusNumber(kActMaxField));
}

int32_t AccountStore::OwnerLevelNow() const {
  std::lock_guard lock(_mutex);
  return static_cast<int32_t>(StatusNumber(kLevelField));
}

int64_t AccountStore::OwnerExp() const {
  std::lock_guard lock(_mutex);
  return StatusNumber(kExpField);
}

std::optional<int64_t> AccountStore::ExpToNextLevel() const {
  std::lock_guard lock(_mutex);
  const OwnerLevel* next = LevelRowLocked(static_cast<int32_t>(StatusNumber(kLevelField)) + 1);
  if (!next) return std::nullopt;
  // Held at 0 for an owner whose experience already passes the next row, which can be so until the
  // next Earn raises the level.
  return std::max<int64_t>(0, next->exp - StatusNumber(kExpField));
}

int64_t AccountStore::FanPoints() const {
  std::lock_guard lock(_mutex);
  return StatusNumber(kFanPointField);
}

int32_t AccountStore::FriendMax() const {
  std::lock_guard lock(_mutex);
  return FriendMaxLocked(static_cast<int32_t>(StatusNumber(kLevelField)));
}

}  // namespace devserver
