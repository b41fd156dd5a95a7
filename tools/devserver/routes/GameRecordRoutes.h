#pragma once

// The stand-in server's game record ("web/gamerecord/get_data.php"): the account's summary (its
// start date, the friends the friend list holds, the experience to the next owner level), the
// match rows of the league and the exhibitions (all time and by month, counted up by every
// result the stand-in answers), the items the account holds and the skills its cards have learnt
// or it holds as skill items. The canned record seeds the start date and the rows.

#include <map>
#include <utility>

#include "tools/devserver/league/MatchResult.h"
#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class GameRecord {
 public:
  static constexpr const char* DATA_PATH = "/web/gamerecord/get_data.php";
  static constexpr const char* DATA_ANSWER = "answers/web/gamerecord/get_data.php.answer";
  static constexpr const char* FRIEND_ANSWER = "answers/web/friend/get_friend_data.php.answer";
  static constexpr const char* ITEM_MASTER = "item_data_m";
  // Record types and the date key of the all-time rows.
  static constexpr int32_t LEAGUE = 0;
  static constexpr int32_t EXHIBITION = 1;
  static constexpr int32_t ALL_TIME = -1;
  // A skill item's category ("effect" is its skill id).
  static constexpr int64_t SKILL_ITEM_CATEGORY = 14;

  struct Row {
    int64_t game = 0, win = 0, lose = 0, draw = 0, point = 0, lost = 0;
  };

  // `canned`: the canned record (start date and rows); `friends`: the friends the friend list
  // holds; `items`: the item master's rows.
  GameRecord(const Dict& canned, int32_t friends, Dict items, std::shared_ptr<AccountStore> account,
             std::shared_ptr<CharaStore> cards);

  // A match that ended: counts it into its type's all-time row and this month's.
  void Count(bool is_exhibition, MatchVerdict verdict, int32_t own_goals, int32_t opponent_goals);
  // The record of one type and date key (zero when none is kept).
  Row RowOf(int32_t type, int32_t date) const;
  Dict Data() const;
  void SetClock(Clock clock);
  // The friends counted from now on (the friend store's), in place of the canned count.
  void SetFriendCounter(std::function<int32_t()> count);
  // The date key ("yyyyMM") of the month that holds `unix_seconds`.
  static int32_t MonthKey(int64_t unix_seconds);

 private:
  Dict ItemList() const;
  Dict SkillList() const;

  Value _begin_time;
  int32_t _friends = 0;
  std::function<int32_t()> _count_friends;
  Dict _items;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  std::map<std::pair<int32_t, int32_t>, Row> _rows;
  Clock _clock = SystemSeconds;
};

// Seeds the record from `data_dir` (the canned record and friend list, the item master) and
// routes its path; none (and `error`) when one does not read. Install before InstallRoutes.
std::shared_ptr<GameRecord> InstallGameRecordRoutes(const RouteKit& kit);

}  // namespace devserver
