// The stand-in's heroine vote over the account's fan points.

#include "tools/devserver/routes/VoteRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <optional>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/Clock.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// "|a,b,c||d,e,f|" read into its records of numbers; none when one does not read.
std::optional<std::vector<std::vector<int64_t>>> Records(std::string_view text, size_t fields) {
  std::vector<std::vector<int64_t>> records;
  for (const std::string& record : Split(text, '|')) {
    // The bars around and between records leave empty pieces: "|1,2||3,4|" gives two records. An
    // empty text gives an empty list and not none, so callers test for both.
    if (record.empty()) continue;
    std::vector<int64_t> numbers;
    for (const std::string& piece : Split(record, ',')) {
      const auto number = NumberText::ParseInt64(piece);
      // Refusing negatives keeps a purchase from lowering its own price and a vote from adding
      // tickets.
      if (!number || *number < 0) return std::nullopt;
      numbers.push_back(*number);
    }
    // The exact length lets callers index a record's fields without checking again.
    if (numbers.size() != fields) return std::nullopt;
    records.push_back(std::move(numbers));
  }
  return records;
}

// A refused vote still has "res_code" 0; the failure is told by "is_success", which is a text and
// not a boolean.
Dict Failed(std::string message) {
  return Dict{{"res_code", 0},
              {"is_success", "False"},
              {"error_message", Dict{{"title", "Vote"}, {"message", std::move(message)}}}};
}

}  // namespace

RankingVote::RankingVote(const Dict& canned, std::shared_ptr<AccountStore> account)
    : _canned(canned), _account(std::move(account)) {
  // Price and votes of each ticket kind, by its id. A missing number reads as 0.
  for (const auto& [key, value] : DictOf(canned.Find("ticket_data"))) {
    if (const Dict* row = value.TryGetDict())
      _ticket_rows[NumberOf(*row, "ticket_id").value_or(0)] = {
          NumberOf(*row, "use_fan").value_or(0), NumberOf(*row, "vote_num").value_or(0)};
  }
  const Dict& user = DictOf(canned.Find("user_vote_data"));
  // Held tickets are kept under the keys "0" for the id and "1" for the count, the form TicketList
  // writes back.
  for (const auto& [key, value] : DictOf(user.Find("ticket_data"))) {
    if (const Dict* held = value.TryGetDict())
      _tickets[NumberOf(*held, "0").value_or(0)] = NumberOf(*held, "1").value_or(0);
  }
  _today = NumberOf(user, "today_vote_num").value_or(0);
  _last_vote_time = TextOf(user, "last_vote_time");
  // The day's count belongs to the day of the last vote, so the first StartDay clears it when that
  // day has passed. A time that does not read gives day 0.
  const auto last = ReadTime(_last_vote_time);
  _day = last ? DayStart(*last) : 0;
  _day_limit = NumberOf(canned, "date_vote_max").value_or(0);
  const Dict& shown = DictOf(canned.Find("disp_chara_data"));
  // The heroines already voted for come first, then the others, who start at 0 whatever their row
  // holds. This order is kept for good, since Data only filters it.
  for (const char* list : {"user_vote_chara", "other_chara"}) {
    for (const auto& [key, value] : DictOf(shown.Find(list))) {
      const Dict* row = value.TryGetDict();
      if (!row) continue;
      const bool voted = std::string_view(list) == "user_vote_chara";
      _votes.emplace_back(NumberOf(*row, "chara_id").value_or(0),
                          voted ? NumberOf(*row, "vote_num").value_or(0) : 0);
    }
  }
}

void RankingVote::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// Called under the lock before `_today` is used, or yesterday's votes would count against today's
// limit.
void RankingVote::StartDay(int64_t now) {
  const int64_t day = DayStart(now);
  if (day != _day) _today = 0;
  _day = day;
}

// Ordered by ticket id, with the keys "0", "1" and so on taken from the list's size before each
// insertion. A kind used up stays listed with count 0.
Dict RankingVote::TicketList() const {
  Dict list;
  for (const auto& [id, count] : _tickets)
    list.Set(std::to_string(list.size()), Dict{{"0", id}, {"1", count}});
  return list;
}

Dict RankingVote::UserVoteData() const {
  return Dict{{"fan_point", _account->FanPoints()},
              {"today_vote_num", _today},
              {"last_vote_time", _last_vote_time},
              {"ticket_data", TicketList()}};
}

Dict RankingVote::Data() {
  std::lock_guard lock(_mutex);
  StartDay(_clock());
  Dict voted, others;
  for (const auto& [chara_id, votes] : _votes) {
    // The two lists are made anew for each answer, so a heroine moves from "other_chara" to
    // "user_vote_chara" with her first vote.
    Dict& list = votes > 0 ? voted : others;
    list.Set(std::to_string(list.size()), Dict{{"chara_id", chara_id}, {"vote_num", votes}});
  }
  Dict answer = _canned;
  answer.Set("disp_chara_data", Dict{{"user_vote_chara", voted}, {"other_chara", others}});
  answer.Set("user_vote_data", UserVoteData());
  return answer;
}

// The whole order is priced before anything is paid, so one unknown ticket refuses all of it. At a
// "use_fan" of 100, the record "1,3" adds 300 to the price.
Dict RankingVote::BuyTickets(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto bought = Records(TextOf(fields, "ticket_data"), 2);
  if (!bought || bought->empty()) return Refused(BAD_REQUEST_CODE, "No tickets were chosen.");
  int64_t price = 0;
  for (const auto& record : *bought) {
    const auto row = _ticket_rows.find(record[0]);
    if (row == _ticket_rows.end()) return Refused(BAD_REQUEST_CODE, "No such ticket.");
    price += row->second.use_fan * record[1];
  }
  auto keys = _account->SpendFanPoints(price);
  if (!keys) return Refused(SHORT_CODE, "Not enough fan points for the tickets.");
  // Tickets are added only once the fan points are spent. An id named twice was priced twice and
  // is added twice.
  for (const auto& record : *bought) _tickets[record[0]] += record[1];
  Dict answer = std::move(*keys);
  answer.Set("res_code", 0);
  answer.Set("fan_point", _account->FanPoints());
  answer.Set("user_ticket_data", TicketList());
  return answer;
}

// All checks run before the first change, so a refused vote leaves votes, tickets and the day's
// count as they were.
Dict RankingVote::Vote(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const int64_t now = _clock();
  StartDay(now);
  const auto cast = Records(TextOf(fields, "vote_chara_data_list"), 3);
  if (!cast || cast->empty()) return Failed("No votes were chosen.");
  // Summed by ticket kind, so a kind split over several records is tested as a whole: with 3 held,
  // two records of 2 ask for 4 and fail.
  std::map<int64_t, int64_t> spent;
  int64_t tickets = 0;
  for (const auto& record : *cast) {
    const bool standing = std::any_of(_votes.begin(), _votes.end(),
                                      [&](const auto& entry) { return entry.first == record[0]; });
    if (!standing || !_ticket_rows.contains(record[1]))
      return Failed("That heroine is not standing in this vote.");
    spent[record[1]] += record[2];
    tickets += record[2];
  }
  for (const auto& [id, count] : spent) {
    // Indexing makes a zero entry for a kind never held, so asking for one or more of it fails
    // here.
    if (_tickets[id] < count) return Failed("You do not hold that many tickets.");
  }
  // The limit counts tickets, not the votes they cast. With 8 used of 10, 2 more pass and 3 are
  // refused.
  if (_today + tickets > _day_limit) return Failed("That is more votes than today allows.");
  Dict changed;
  for (const auto& record : *cast) {
    for (auto& [chara_id, votes] : _votes) {
      if (chara_id != record[0]) continue;
      // Two tickets of "vote_num" 5 add 10 votes. The answer gives the new total and not the gain;
      // a heroine named twice gets two entries, the later with the higher total.
      votes += _ticket_rows[record[1]].vote_num * record[2];
      changed.Set(std::to_string(changed.size()),
                  Dict{{"chara_id", chara_id}, {"vote_num", votes}});
    }
  }
  for (const auto& [id, count] : spent) _tickets[id] -= count;
  _today += tickets;
  _last_vote_time = TimeText(now);
  // Built after the tickets, the count and the time have changed, so the answer shows the state
  // after the vote. Voting costs no fan points, so they are left out.
  Dict user = UserVoteData();
  user.Erase("fan_point");
  return Dict{{"res_code", 0},
              {"is_success", "True"},
              {"user_base_data", std::move(user)},
              {"vote_chara_data", std::move(changed)}};
}

// Each handler holds the vote by shared pointer, so the three routes work on one state and keep it
// alive. The clock is in place before the first route.
std::shared_ptr<RankingVote> InstallVoteRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(RankingVote::DATA_ANSWER);
  if (!canned) return nullptr;
  auto vote = std::make_shared<RankingVote>(*canned, kit.account);
  vote->SetClock(kit.clock);
  kit.Route(RankingVote::DATA_PATH, [vote](const Dict&) { return vote->Data(); });
  kit.Route(RankingVote::BUY_PATH, [vote](const Dict& fields) { return vote->BuyTickets(fields); });
  kit.Route(RankingVote::VOTE_PATH, [vote](const Dict& fields) { return vote->Vote(fields); });
  return vote;
}

}  // namespace devserver
