// The stand-in's verdict, win points, earnings and MVP of a reported match.

#include "tools/devserver/league/MatchResult.h"

#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Entries "|a,b,...|" of a per-player list, each split at ','; none when an entry holds a
// piece that is not a whole number or fewer than `fields` pieces.
std::optional<std::vector<std::vector<int64_t>>> Entries(std::string_view text, size_t fields) {
  std::vector<std::vector<int64_t>> entries;
  for (const std::string& entry : Split(text, '|')) {
    // Empty pieces are skipped, so the bars around a list add no entries and an empty list gives
    // zero entries instead of a failure.
    if (entry.empty()) continue;
    std::vector<int64_t> numbers;
    for (const std::string& piece : Split(entry, ',')) {
      const auto number = NumberText::ParseInt64(piece);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    // Only a minimum is checked: longer entries keep their extra pieces. Callers rely on this when
    // they index any piece below `fields` unchecked.
    if (numbers.size() < fields) return std::nullopt;
    entries.push_back(std::move(numbers));
  }
  return entries;
}

// The constant false lets a bool function fail in one `return Fail(...)`. A null `error` is
// accepted and drops the message.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Reads `key`'s entries of `fields` pieces into `by_card` (piece 0 the card, `at` the value).
bool ReadList(const Dict& fields, std::string_view key, size_t pieces, size_t at,
              std::map<int32_t, int32_t>& by_card, std::string* error) {
  // `at` must be below `pieces`, since the loop indexes each entry on the strength of the minimum
  // checked here. A card listed twice keeps its last value: "|12,1|12,3|" read with pieces 2 and
  // at 1 leaves 12 -> 3.
  const auto entries = Entries(TextOf(fields, key), pieces);
  if (!entries) return Fail(error, "\"" + std::string(key) + "\" does not read");
  for (const auto& entry : *entries)
    by_card[static_cast<int32_t>(entry[0])] = static_cast<int32_t>(entry[at]);
  return true;
}

// The fallback covers both a null row and a row that yields no number for the key.
int64_t Number(const Dict* row, std::string_view key, int64_t fallback) {
  return row ? NumberOf(*row, key).value_or(fallback) : fallback;
}

std::string Text(const Dict* row, std::string_view key) {
  return row ? TextOf(*row, key) : std::string();
}

}  // namespace

std::optional<MatchReport> ReadMatchReport(const Dict& fields, std::string* error) {
  MatchReport report;
  const std::vector<std::string> score = Split(TextOf(fields, "score"), '-');
  // Both sides stay empty unless the split gives exactly two pieces, so "2" and "2-1-0" fail the
  // same check below as text that is not a number.
  const auto own = score.size() == 2 ? NumberText::ParseInt32(score[0]) : std::nullopt;
  const auto opponent = score.size() == 2 ? NumberText::ParseInt32(score[1]) : std::nullopt;
  if (!own || !opponent || *own < 0 || *opponent < 0) {
    Fail(error, "\"score\" is not \"own-opponent\" goals");
    return std::nullopt;
  }
  report.own_goals = *own;
  report.opponent_goals = *opponent;
  if (fields.Contains("pk_result")) {
    // The raw text is kept alongside the tally, because the goals alone could not give back the
    // single kicks.
    report.kicks = TextOf(fields, "pk_result");
    const auto kicks = Entries(report.kicks, 4);
    if (!kicks) {
      Fail(error, "\"pk_result\" does not read");
      return std::nullopt;
    }
    // Piece 0 is the side (0 own, anything else the opponent) and piece 3 counts as a goal only
    // when it is 1. For example "|0,5,9,1|1,7,2,0|0,6,9,1|" tallies 2-0.
    std::pair<int32_t, int32_t> goals{0, 0};
    for (const auto& kick : *kicks) {
      if (kick[3] != 1) continue;
      (kick[0] != 0 ? goals.second : goals.first) += 1;
    }
    // A present but empty kick list leaves `shoot_out` unset, while kicks that all missed set it
    // to 0-0.
    if (!kicks->empty()) report.shoot_out = goals;
  }
  // Reading stops at the first list that fails, so `error` names that list alone and the partly
  // filled report is dropped.
  if (!ReadList(fields, "shoot_info", 3, 2, report.goals, error) ||
      !ReadList(fields, "fan", 2, 1, report.fans, error) ||
      !ReadList(fields, "field_flg", 2, 1, report.halves, error))
    return std::nullopt;
  return report;
}

MatchVerdict Verdict(const MatchReport& report, std::optional<int64_t> reported_result) {
  if (report.own_goals > report.opponent_goals) return MatchVerdict::WIN;
  if (report.own_goals < report.opponent_goals) return MatchVerdict::LOSE;
  // A shoot-out level on goals decides nothing and falls through to the client's result, just as a
  // missing one does.
  if (report.shoot_out && report.shoot_out->first != report.shoot_out->second)
    return report.shoot_out->first > report.shoot_out->second ? MatchVerdict::PK_WIN
                                                              : MatchVerdict::PK_LOSE;
  // An empty `reported_result` equals neither value, so it ends as a draw. So does a reported win
  // or loss on a level score: only the two shoot-out results are taken from the client.
  if (reported_result == static_cast<int64_t>(MatchVerdict::PK_WIN)) return MatchVerdict::PK_WIN;
  if (reported_result == static_cast<int64_t>(MatchVerdict::PK_LOSE)) return MatchVerdict::PK_LOSE;
  return MatchVerdict::DRAW;
}

// EarningsOf pays the full base on this answer, so a shoot-out win earns as much as a win in play,
// although WinPoints tells the two apart.
bool IsWon(MatchVerdict verdict) {
  return verdict == MatchVerdict::WIN || verdict == MatchVerdict::PK_WIN;
}

MatchRules RulesOf(const Dict* row, const Dict* reward_row) {
  MatchRules rules;
  rules.use_act = static_cast<int32_t>(Number(row, "use_act", 0));
  rules.use_condition = static_cast<int32_t>(Number(row, "use_condition", 0));
  // The three point fallbacks are the initial values in MatchRules, so changing those defaults
  // there also changes what a null or incomplete row gives.
  rules.point_win = static_cast<int32_t>(Number(row, "point_win", rules.point_win));
  rules.point_draw = static_cast<int32_t>(Number(row, "point_draw", rules.point_draw));
  rules.point_lose = static_cast<int32_t>(Number(row, "point_lose", rules.point_lose));
  rules.gold_base = Number(row, "reward_g_base", 0);
  rules.fan_base = Number(row, "reward_fan_base", 0);
  rules.owner_exp_base = Number(row, "reward_owner_exp_base", 0);
  rules.chara_exp_base = Number(row, "reward_chara_exp_base", 0);
  rules.reward_join = Text(reward_row, "reward_join");
  rules.reward_win = Text(reward_row, "reward_win");
  rules.reward_manual = Text(reward_row, "reward_manual");
  rules.reward_semi_auto = Text(reward_row, "reward_semi_auto");
  rules.reward_event_join = Text(reward_row, "reward_event_join");
  rules.reward_event_win = Text(reward_row, "reward_event_win");
  return rules;
}

// With the default rules a win gives 3, a shoot-out win 1 and every other verdict, DRAW included,
// 0.
int32_t WinPoints(const MatchRules& rules, MatchVerdict verdict) {
  switch (verdict) {
    case MatchVerdict::WIN:
      return rules.point_win;
    case MatchVerdict::PK_WIN:
      return rules.point_draw;
    default:
      return rules.point_lose;
  }
}

Earnings EarningsOf(const MatchRules& rules, MatchVerdict verdict, bool is_day_first_win,
                    int32_t own_goals) {
  constexpr int64_t kGoldPerGoal = 10;
  const int64_t times = is_day_first_win ? 2 : 1;
  // The halving is an integer division done before the doubling, so an odd base loses its
  // remainder first: a base of 15 in a match not won pays 7, or 14 with the day's bonus.
  const auto paid = [&](int64_t base) { return (IsWon(verdict) ? base : base / 2) * times; };
  Earnings earnings;
  // The goal gold is doubled but never halved: three goals add 30, or 60 with the day's bonus,
  // whatever the verdict. The zero keeps the staff part's place, as the parts are told apart by
  // position.
  earnings.gold = {paid(rules.gold_base), 0, kGoldPerGoal * own_goals * times};
  earnings.fans = {paid(rules.fan_base), 0, 0};
  earnings.chara_exp = {paid(rules.chara_exp_base), 0, 0};
  earnings.owner_exp = paid(rules.owner_exp_base);
  return earnings;
}

int64_t Sum(const std::vector<int64_t>& parts) {
  int64_t sum = 0;
  for (int64_t part : parts) sum += part;
  return sum;
}

std::string PartsText(const std::vector<int64_t>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + std::to_string(parts[i]);
  return text;
}

// The result is an index into the whole `players` list, with skipped rentals still counted. A
// later player must be strictly better to replace the best, which leaves full ties with the
// earlier one. With goals 1, 2, 2 and fans 90, 40, 50 the answer is 2.
std::optional<size_t> PickMvp(const std::vector<PlayerLine>& players) {
  std::optional<size_t> best;
  for (size_t i = 0; i < players.size(); ++i) {
    const PlayerLine& player = players[i];
    if (player.is_rental) continue;
    if (!best || player.goals > players[*best].goals ||
        (player.goals == players[*best].goals && player.fans > players[*best].fans))
      best = i;
  }
  return best;
}

// The flags and both experience values are written as they stand, so the MVP must be marked and
// the experience settled before this call.
std::string CharaInfoText(const std::vector<PlayerLine>& players) {
  Dict nodes;
  for (size_t i = 0; i < players.size(); ++i) {
    const PlayerLine& p = players[i];
    // The order is the record's format, as the values carry no names. The flags widen to 0 or 1.
    const std::vector<int64_t> fields{p.chara_id,  p.pose,   p.costume,    p.max_lv,
                                      p.is_rental, p.is_mvp, p.is_injured, p.before_exp,
                                      p.after_exp, p.goals};
    nodes.Set(std::to_string(i), std::to_string(p.owner_id) + "-" + std::to_string(p.man_id) + "," +
                                     PartsText(fields));
  }
  return Json::Write(Value(Dict{{"n", std::move(nodes)}}));
}

// `value` is a plain function pointer, so a lambda passed here cannot capture anything.
std::string PlayerList(const std::vector<PlayerLine>& players,
                       int64_t (*value)(const PlayerLine&)) {
  std::string list;
  for (const PlayerLine& player : players) {
    const int64_t v = value(player);
    if (v == 0 || player.is_rental) continue;
    // The bar goes only between entries, so skipped players leave no gap: men 5, 6 and 7 with
    // values 2, 0 and 1 give "5,2|7,1". The list is empty when nobody qualifies.
    if (!list.empty()) list += "|";
    list += std::to_string(player.man_id) + "," + std::to_string(v);
  }
  return list;
}

}  // namespace devserver
