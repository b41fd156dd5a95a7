// The account's event points, their rewards reached and the records that show them.

#include "tools/devserver/league/EventPoints.h"

#include <algorithm>

#include "foundation/common/CommonText.h"
#include "foundation/record/Json.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// "AJ[<unused>,<event id>,<now reward id>]": the event and the reward worked towards.
std::optional<std::pair<int64_t, int64_t>> ReadProgress(std::string_view text) {
  // This test also makes substr(2) below valid, since the text then has at least two characters.
  if (text.substr(0, 2) != "AJ") return std::nullopt;
  const auto array = Json::Parse(text.substr(2));
  // The pointer reaches into array, which has to outlive its use below.
  const List* values = array ? array->TryGetList() : nullptr;
  if (!values || values->size() < 3) return std::nullopt;
  const auto event_id = NumberText::ParseInt64((*values)[1].ToText());
  const auto reward_id = NumberText::ParseInt64((*values)[2].ToText());
  if (!event_id || !reward_id) return std::nullopt;
  return std::pair{*event_id, *reward_id};
}

}  // namespace

EventPoints::EventPoints(std::string_view list, const Dict& progress, Dict events, Dict rewards)
    : _head(Split(list, '\t').front()),
      _entries(ReadList(list)),
      _events(std::move(events)),
      _rewards(std::move(rewards)) {
  // Progress for an event without an entry is dropped. An entry without progress keeps an empty
  // now_reward_id, so Add raises its points but reaches no rewards.
  for (const auto& [key, record] : progress) {
    const auto read = ReadProgress(record.ToText());
    if (!read) continue;
    if (auto entry = _entries.find(read->first); entry != _entries.end())
      entry->second.now_reward_id = read->second;
  }
}

// "1\t12,300,5,77,4|13,0,0" gives event 12 with 300 points, rank 5, item 77 and heroine 4, and
// event 13 with -1 for the two values it leaves out. A repeated event id keeps its last piece.
std::map<int64_t, EventPoints::Entry> EventPoints::ReadList(std::string_view list) {
  std::map<int64_t, Entry> entries;
  const std::vector<std::string> fields = Split(list, '\t');
  if (fields.size() < 2) return entries;
  for (const std::string& piece : Split(fields[1], '|')) {
    const std::vector<std::string> numbers = Split(piece, ',');
    if (numbers.size() < 3) continue;
    std::vector<int64_t> read;
    for (const std::string& number : numbers) {
      const auto value = NumberText::ParseInt64(number);
      if (!value) break;
      read.push_back(*value);
    }
    // The break above leaves read shorter than numbers, so one unreadable number drops the whole
    // piece, even when it stands in an optional place.
    if (read.size() != numbers.size()) continue;
    Entry entry;
    entry.points = read[1];
    entry.rank = read[2];
    if (read.size() > 3) entry.point_item_id = read[3];
    if (read.size() > 4) entry.board_chara_id = read[4];
    entries[read[0]] = entry;
  }
  return entries;
}

// Returns a copy, so the caller can use it after the lock is released while Add changes the entry.
std::optional<EventPoints::Entry> EventPoints::Find(int64_t event_id) const {
  std::lock_guard lock(_mutex);
  const auto entry = _entries.find(event_id);
  if (entry == _entries.end()) return std::nullopt;
  return entry->second;
}

// Needs no lock, as the masters stay as constructed.
const Dict* EventPoints::EventRow(int64_t event_id) const {
  return FindRow(_events, "event_id", std::to_string(event_id));
}

// A 0 can also mean that the row is there but has no readable "event_type".
int64_t EventPoints::EventType(int64_t event_id) const {
  const Dict* row = EventRow(event_id);
  return row ? NumberOf(*row, "event_type").value_or(0) : 0;
}

// An event named "Cup" with 500 points gives "Cup: reward for 500 points"; without a row the text
// starts at "reward for".
std::string EventPoints::RewardMessage(int64_t event_id, int64_t point) const {
  const Dict* row = EventRow(event_id);
  return (row ? TextOf(*row, "name") + ": " : std::string()) + "reward for " +
         CommonText::GetValueCommaStr(point) + " points";
}

bool EventPoints::IsOpen(int64_t event_id, int64_t now) const {
  const Dict* row = EventRow(event_id);
  if (!row) return false;
  const auto start = ReadTime(TextOf(*row, "start_time"));
  const auto end = ReadTime(TextOf(*row, "end_time"));
  // The start belongs to the event and the end does not: from 100 to 200 it is open at 100 and 199
  // but closed at 200. A time that does not read counts as closed.
  return start && end && *start <= now && now < *end;
}

// With thresholds 100, 200 and 300 for rewards 1, 2 and 3, reward 1 worked towards and 50 points
// held, adding 200 gives 250, reaches rewards 1 and 2 and leaves 3 as the one worked towards.
std::optional<EventPoints::Gain> EventPoints::Add(int64_t event_id, int64_t points) {
  std::lock_guard lock(_mutex);
  const auto found = _entries.find(event_id);
  if (found == _entries.end()) return std::nullopt;
  Entry& entry = found->second;
  // Negative points count as 0, so a total does not fall here.
  Gain gain{entry.points, entry.points + std::max<int64_t>(points, 0), {}};
  entry.points = gain.after;
  if (!entry.now_reward_id) return gain;
  std::vector<Reward> rows;
  for (const auto& [key, value] : _rewards) {
    const Dict* row = value.TryGetDict();
    if (!row || NumberOf(*row, "event_id") != event_id) continue;
    rows.push_back(Reward{NumberOf(*row, "reward_id").value_or(0),
                          NumberOf(*row, "point").value_or(0), TextOf(*row, "item_data")});
  }
  // The loop below stops at the first threshold above the total, which is right only when the rows
  // rise by points.
  std::sort(rows.begin(), rows.end(),
            [](const Reward& a, const Reward& b) { return a.point < b.point; });
  // The rewards from the one worked towards on, each once; the progress then names the first
  // not reached (or stays past the last).
  bool is_on = false;
  for (const Reward& reward : rows) {
    // Stays true once the reward worked towards is met. The rows before it are skipped, which
    // keeps them from being given again.
    is_on = is_on || reward.reward_id == *entry.now_reward_id;
    if (!is_on) continue;
    if (reward.point > gain.after) {
      entry.now_reward_id = reward.reward_id;
      return gain;
    }
    gain.reached.push_back(reward);
    // A provisional value that the next row replaces. After the last row it stays one past that
    // row's id; when no row has that id, is_on stays false on later calls and nothing more is
    // reached.
    entry.now_reward_id = reward.reward_id + 1;
  }
  return gain;
}

// Writes the layout ReadList reads, in rising event id order because _entries is a map. An entry
// read from three numbers comes out with five, the missing ones as -1.
std::string EventPoints::ListText() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> pieces;
  for (const auto& [id, entry] : _entries) {
    pieces.push_back(std::to_string(id) + "," + std::to_string(entry.points) + "," +
                     std::to_string(entry.rank) + "," + std::to_string(entry.point_item_id) + "," +
                     std::to_string(entry.board_chara_id));
  }
  return _head + "\t" + Join(pieces, '|');
}

Dict EventPoints::Progress() const {
  std::lock_guard lock(_mutex);
  Dict records;
  for (const auto& [id, entry] : _entries) {
    if (!entry.now_reward_id) continue;
    // The key is the number of records so far, so keys run from "0" without gaps even when entries
    // are skipped. ReadProgress ignores the leading 0 of the text.
    records.Set(std::to_string(records.size()),
                "AJ[0," + std::to_string(id) + "," + std::to_string(*entry.now_reward_id) + "]");
  }
  return records;
}

// Must be called without _mutex held, as Progress and ListText each lock it. The "udres" record is
// copied, changed and set back, which keeps its other members.
void EventPoints::PatchAnswer(Dict& answer, bool with_progress) const {
  if (with_progress) answer.Set(PROGRESS_KEY, Progress());
  Dict udres = DictOf(answer.Find("udres"));
  udres.Set(EVENT_LIST_KEY, ListText());
  answer.Set("udres", std::move(udres));
}

// For point item 77, "2,77,30|2,5,1|2,77,20" gives 50 points and the rest "2,5,1".
PointShare SharePointItems(std::string_view rewards, int64_t point_item_id) {
  PointShare share;
  std::vector<std::string> rest;
  for (const std::string& entry : Split(rewards, '|')) {
    if (entry.empty()) continue;
    const std::vector<std::string> pieces = Split(entry, ',');
    const auto count = pieces.size() >= 3 ? NumberText::ParseInt64(pieces[2]) : std::nullopt;
    // The test above 0 keeps an entry's default point_item_id of -1 from matching. A piece that is
    // too short or has an unreadable count goes to the rest unchanged.
    if (point_item_id > 0 && count && pieces[0] == "2" &&
        pieces[1] == std::to_string(point_item_id)) {
      share.points += *count;
    } else {
      rest.push_back(entry);
    }
  }
  share.rest = Join(rest, '|');
  return share;
}

std::shared_ptr<EventPoints> ReadEventPoints(const std::string& data_dir,
                                             const std::string& response_password,
                                             std::string* error) {
  const auto login =
      ReadCannedAnswer(data_dir, EventPoints::LOGIN_ANSWER, response_password, error);
  if (!login) return nullptr;
  const auto select =
      ReadCannedAnswer(data_dir, EventPoints::LEAGUE_DATA_ANSWER, response_password, error);
  if (!select) return nullptr;
  auto events = ReadServedMaster(data_dir, EventPoints::EVENT_MASTER, response_password, error);
  if (!events) return nullptr;
  auto rewards = ReadServedMaster(data_dir, EventPoints::REWARD_MASTER, response_password, error);
  if (!rewards) return nullptr;
  // Reached only when all four reads succeeded. The masters are moved in, as nothing here uses
  // them afterwards.
  return std::make_shared<EventPoints>(
      TextOf(DictOf(login->Find("udres")), EventPoints::EVENT_LIST_KEY),
      DictOf(select->Find(EventPoints::PROGRESS_KEY)), std::move(*events), std::move(*rewards));
}

}  // namespace devserver
