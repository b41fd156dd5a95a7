// The stand-in's game record over the account, its cards and the results it answers.

#include "tools/devserver/routes/GameRecordRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// The fields of an item master row the record carries, besides the id.
constexpr std::string_view kItemNumbers[] = {"item_category", "max_num", "sort_no"};
constexpr std::string_view kItemTexts[] = {"item_name", "item_text", "image_id"};

// Builds a list as a dictionary keyed "0", "1", "2" and so on, in the order of the vector. No
// entries give an empty dictionary.
Dict Numbered(std::vector<Dict> entries) {
  Dict list;
  for (size_t i = 0; i < entries.size(); ++i) list.Set(std::to_string(i), std::move(entries[i]));
  return list;
}

}  // namespace

// Seeds the rows from the canned "record_data". A row without a "type" counts as league and one
// without a "date" as all time; missing counts become 0. The friend count given here serves until
// SetFriendCounter replaces it.
GameRecord::GameRecord(const Dict& canned, int32_t friends, Dict items,
                       std::shared_ptr<AccountStore> account, std::shared_ptr<CharaStore> cards)
    : _friends(friends),
      _items(std::move(items)),
      _account(std::move(account)),
      _cards(std::move(cards)) {
  if (const Value* summary = canned.Find("user_record_data"); summary && summary->TryGetDict()) {
    if (const Value* begin = summary->TryGetDict()->Find("begin_time")) _begin_time = *begin;
  }
  for (const auto& [key, value] : DictOf(canned.Find("record_data"))) {
    const Dict* row = value.TryGetDict();
    if (!row) continue;
    // Rows are keyed by type and date, so a later canned row with the same pair overwrites the
    // earlier one instead of adding to it.
    Row& kept = _rows[{static_cast<int32_t>(NumberOf(*row, "type").value_or(LEAGUE)),
                       static_cast<int32_t>(NumberOf(*row, "date").value_or(ALL_TIME))}];
    kept = {NumberOf(*row, "game").value_or(0),  NumberOf(*row, "win").value_or(0),
            NumberOf(*row, "lose").value_or(0),  NumberOf(*row, "draw").value_or(0),
            NumberOf(*row, "point").value_or(0), NumberOf(*row, "lost").value_or(0)};
  }
}

// Data calls this counter while it holds _mutex, so the counter must not call back into a locking
// method of this record: the mutex is not recursive and the call would deadlock.
void GameRecord::SetFriendCounter(std::function<int32_t()> count) {
  std::lock_guard lock(_mutex);
  _count_friends = std::move(count);
}

void GameRecord::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

int32_t GameRecord::MonthKey(int64_t unix_seconds) {
  // "yyyy-MM-dd ...": the year and the month.
  const std::string time = TimeText(unix_seconds);
  // Positions 0 to 3 hold the year and 5 to 6 the month: "2024-05-17 ..." gives "2024" + "05", the
  // number 202405. Text that does not parse gives 0.
  return NumberText::ParseInt32(time.substr(0, 4) + time.substr(5, 2)).value_or(0);
}

void GameRecord::Count(bool is_exhibition, MatchVerdict verdict, int32_t own_goals,
                       int32_t opponent_goals) {
  std::lock_guard lock(_mutex);
  // One match is added to two rows: the all-time row (-1) and the row of the clock's month. The
  // keys cannot meet, since a month key is not negative.
  const int32_t type = is_exhibition ? EXHIBITION : LEAGUE;
  // A shoot-out counts as its winner's win, as the division's standing counts it.
  for (const int32_t date : {ALL_TIME, MonthKey(_clock())}) {
    // The first match of a type in a new month creates its row here, with all counts at zero.
    Row& row = _rows[{type, date}];
    ++row.game;
    if (IsWon(verdict)) {
      ++row.win;
    } else if (verdict == MatchVerdict::DRAW) {
      ++row.draw;
    } else {
      ++row.lose;
    }
    // "point" sums the goals scored and "lost" the goals conceded; the lost matches are in "lose".
    row.point += own_goals;
    row.lost += opponent_goals;
  }
}

// Returns a copy, so the caller can read it after the lock is released while Count goes on
// changing the kept row.
GameRecord::Row GameRecord::RowOf(int32_t type, int32_t date) const {
  std::lock_guard lock(_mutex);
  const auto row = _rows.find({type, date});
  return row == _rows.end() ? Row{} : row->second;
}

// Takes no lock, because Data calls it with _mutex already held. A held item that the master does
// not know is still listed with its id and count; its other numbers are 0 and its texts empty.
Dict GameRecord::ItemList() const {
  std::vector<Dict> entries;
  for (const auto& [id, count] : _account->HeldItems()) {
    Dict entry{{"item_id", NumberText::ParseInt64(id).value_or(0)}};
    const Dict* row = FindRow(_items, "item_id", id);
    for (std::string_view field : kItemNumbers)
      entry.Set(field, row ? NumberOf(*row, field).value_or(0) : 0);
    for (std::string_view field : kItemTexts) entry.Set(field, row ? TextOf(*row, field) : "");
    entry.Set("start_time", Value());
    entry.Set("end_time", Value());
    entry.Set("item_num", count);
    entries.push_back(std::move(entry));
  }
  return Numbered(std::move(entries));
}

// Learnt skills go in first with "use_flg" 1, then the skill items with 0. The order matters: a
// skill both learnt and held as an item keeps the worn entry. Like ItemList, it runs under Data's
// lock and takes none itself.
Dict GameRecord::SkillList() const {
  // The learnt skills are worn; a skill held only as an item is not.
  std::vector<int32_t> worn = _cards ? _cards->LearnedSkills() : std::vector<int32_t>{};
  std::vector<Dict> entries;
  std::set<int64_t> listed;
  for (const int32_t skill : worn) {
    // The set's insert reports whether the skill is new, so a skill learnt by several cards is
    // listed once.
    if (listed.insert(skill).second) entries.push_back(Dict{{"skill_id", skill}, {"use_flg", 1}});
  }
  for (const auto& [id, count] : _account->HeldItems()) {
    const Dict* row = FindRow(_items, "item_id", id);
    // An item without a category compares as an empty optional, which never equals the skill
    // category, so it is skipped too.
    if (!row || NumberOf(*row, "item_category") != SKILL_ITEM_CATEGORY) continue;
    const int64_t skill = NumberOf(*row, "effect").value_or(-1);
    if (skill >= 0 && listed.insert(skill).second)
      entries.push_back(Dict{{"skill_id", skill}, {"use_flg", 0}});
  }
  return Numbered(std::move(entries));
}

// Holds _mutex for the whole answer, so the rows and the friend count belong to one state of the
// record.
Dict GameRecord::Data() const {
  std::lock_guard lock(_mutex);
  const int32_t user_id = _account->UserId();
  std::vector<Dict> rows;
  // The map sorts by type, then date: league rows come before exhibitions, and within a type the
  // all-time row (-1) comes before months such as 202405.
  for (const auto& [key, row] : _rows) {
    rows.push_back(Dict{{"user_id", user_id},
                        {"type", key.first},
                        {"date", key.second},
                        {"game", row.game},
                        {"win", row.win},
                        {"lose", row.lose},
                        {"draw", row.draw},
                        {"point", row.point},
                        {"lost", row.lost}});
  }
  // With no further level to reach there is no value, and the answer says -1.
  const auto next_exp = _account->ExpToNextLevel();
  return Dict{
      {"res_code", 0},
      {"user_record_data", Dict{{"begin_time", _begin_time},
                                {"now_friend", _count_friends ? _count_friends() : _friends},
                                {"next_exp", next_exp ? *next_exp : -1}}},
      {"record_data", Numbered(std::move(rows))},
      {"pos_item_data", ItemList()},
      {"pos_skill_data", SkillList()}};
}

std::shared_ptr<GameRecord> InstallGameRecordRoutes(const RouteKit& kit) {
  // Loading stops at the first part that does not read, and the failure is passed down the chain,
  // so testing the items alone covers all three.
  const auto canned = kit.Canned(GameRecord::DATA_ANSWER);
  const auto friends = canned ? kit.Canned(GameRecord::FRIEND_ANSWER) : std::nullopt;
  auto items = friends ? kit.Master(GameRecord::ITEM_MASTER) : std::nullopt;
  if (!items) return nullptr;
  const auto friend_count = static_cast<int32_t>(DictOf(friends->Find("friend_list")).size());
  auto record = std::make_shared<GameRecord>(*canned, friend_count, std::move(*items), kit.account,
                                             kit.cards);
  record->SetClock(kit.clock);
  // The handler holds its own shared pointer, so the record lives as long as the route, even if
  // the caller drops the returned one.
  kit.Route(GameRecord::DATA_PATH, [record](const Dict&) { return record->Data(); });
  return record;
}

}  // namespace devserver
