// The end of a stand-in league match: the verdict of the client's report, the earnings and
// growth it brings the account and its cards, the division's standing, the rental points, and
// the two answers of the result (the match's hand-off and the result scene's data).

#include <algorithm>
#include <cstdio>

#include "data/chara/LevelCap.h"
#include "engine/io/Log.h"
#include "foundation/record/Json.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/Clock.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/league/EventPoints.h"
#include "tools/devserver/league/LeagueMatch.h"
#include "tools/devserver/league/MatchStart.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver {
namespace {

// Joins reward lists with "|" and leaves out empty ones, so "a", "" and "b" give "a|b" with no
// empty entry between them.
std::string Joined(std::initializer_list<std::string> lists) {
  std::string joined;
  for (const std::string& list : lists) {
    if (list.empty()) continue;
    if (!joined.empty()) joined += "|";
    joined += list;
  }
  return joined;
}

// A match skipped with a ticket is decided by the teams' strength: the stronger side (the
// user's on a tie) wins 1-0.
MatchReport SkippedReport(const Dict& start) {
  // The strengths are summed over every card listed for each side, not only over the starters that
  // HasPlayed later counts as having played.
  int64_t own = 0, opponent = 0;
  for (const StartCard& card : StartCards(start, kOwnCards)) own += card.battle_point;
  for (const StartCard& card : StartCards(start, kOpponentCards)) opponent += card.battle_point;
  MatchReport report;
  (own >= opponent ? report.own_goals : report.opponent_goals) = 1;
  return report;
}

bool HasPlayed(const MatchReport& report, int32_t man_id, size_t order) {
  // A match skipped with a ticket has no report of who played: the starters did.
  if (report.halves.empty()) return order < kMatchStarters;
  // A card the report does not name, or names with 0, did not play and so earns nothing in Finish.
  const auto halves = report.halves.find(man_id);
  return halves != report.halves.end() && halves->second != 0;
}

// Builds the line from the match start's snapshot of the card and the report's counts, 0 where the
// report has none. Finish replaces the snapshot values with the kept card's for the user's own
// cards.
PlayerLine LineOf(const StartCard& card, const MatchReport& report) {
  PlayerLine line;
  line.owner_id = card.owner_id;
  line.man_id = card.man_id;
  line.chara_id = card.chara_id;
  line.pose = card.pose;
  line.costume = card.costume;
  line.max_lv = StdChara::LevelCapOfRarity(card.rarity);
  line.before_exp = card.exp;
  const auto goals = report.goals.find(card.man_id);
  line.goals = goals == report.goals.end() ? 0 : goals->second;
  const auto fans = report.fans.find(card.man_id);
  line.fans = fans == report.fans.end() ? 0 : fans->second;
  return line;
}

// An owner summary as the friend record of the match's hand-off names her.
Dict FriendRecord(const Dict& owner, int32_t friend_num, int32_t friend_max) {
  return Dict{{"user_id", NumberOf(owner, "owner_user_id").value_or(0)},
              {"lv", NumberOf(owner, "owner_lv").value_or(1)},
              {"user_name", TextOf(owner, "owner_name")},
              {"captain_chara_id", NumberOf(owner, "captain_chara_id").value_or(0)},
              {"pose", NumberOf(owner, "captain_chara_pose").value_or(0)},
              {"costume", NumberOf(owner, "captain_chara_costume").value_or(0)},
              {"update_time", TextOf(owner, "owner_login_time")},
              {"user_friend_num", friend_num},
              {"user_friend_max", friend_max}};
}

// Ids are compared as text, so it makes no difference whether the offer holds them as numbers or
// as strings.
bool NamesFriend(const Dict& rental_offer, int32_t user_id) {
  const Value* friends = rental_offer.Find("friend_user_id_ary");
  for (const auto& [key, id] : DictOf(friends)) {
    if (id.ToText() == std::to_string(user_id)) return true;
  }
  return false;
}

}  // namespace

// Used twice for a match: Finish writes it with select_index -1 and equal points while the choice
// is open, and EventPick writes it again with the chosen panel and the points before and after.
std::string LeagueMatch::PickText(int64_t before, int64_t after, int32_t select_index) {
  std::string values;
  for (int32_t value : PICK_VALUES) values += (values.empty() ? "" : ",") + std::to_string(value);
  return Json::Write(Value(Dict{{"ver", 1},
                                {"value_ary", values},
                                {"select_index", select_index},
                                {"before_point", before},
                                {"after_point", after},
                                {"is_bonus_effect", false},
                                {"bonus_effect_chara_full_id", ""}}),
                     Json::BoolText::Literals);
}

// Lists each reward the gain reached, keyed by position, and sends it to the present box. A reward
// that cannot be sent is logged but stays in the returned list, so the answer shows what was
// reached rather than what was delivered.
Dict LeagueMatch::SendEventRewards(int64_t event_id, const EventPoints::Gain& gain) {
  Dict rewards;
  for (const EventPoints::Reward& reward : gain.reached) {
    rewards.Set(std::to_string(rewards.size()), Dict{{"event_id", event_id},
                                                     {"reward_id", reward.reward_id},
                                                     {"point", reward.point},
                                                     {"item_data", reward.item_data}});
    if (!_send_present ||
        !_send_present(reward.item_data, _event_points->RewardMessage(event_id, reward.point)))
      engine::LogError("The event reward " + std::to_string(reward.reward_id) + " of event " +
                       std::to_string(event_id) + " cannot be sent: " + reward.item_data);
  }
  return rewards;
}

// Completes a match whose event points Finish held back. It needs the pending pick, the kept
// result and the same match id; a refusal returns before the pick is cleared, so the request can
// be repeated.
Dict LeagueMatch::EventPick(const Dict& fields) {
  const auto index = NumberOf(fields, "select_index");
  if (!_pick || !_last_result || TextOf(fields, "league_man_id") != _pick->match_id)
    return Refused(NO_MATCH_CODE, "No event points wait for a pick.");
  // The index comes from the request and selects from PICK_VALUES, so it is checked against both
  // ends before use.
  if (!index || *index < 0 || *index >= static_cast<int64_t>(std::size(PICK_VALUES)))
    return Refused(NO_MATCH_CODE, "There is no such panel.");
  const int32_t value = PICK_VALUES[*index];
  // Only now do the points reach the event: 30 points held back and a panel worth 2 add 60.
  const auto gain = _event_points->Add(_pick->event_id, _pick->points * value);
  if (!gain) return Refused(NO_MATCH_CODE, "The event has no points of yours.");
  const Dict rewards = SendEventRewards(_pick->event_id, *gain);
  // The result now holds the choice, and what the multiplied points reached.
  Dict etc = _pick->etc;
  etc.Set("event_type5_data", PickText(gain->before, gain->after, static_cast<int32_t>(*index)));
  // Edits a copy of the kept result and stores it back below; the same copy then becomes this
  // request's answer, so both show the same choice.
  Dict result = DictOf(_last_result->Find("league_result_data"));
  result.Set("result_etc_data_json_str", Json::Write(Value(std::move(etc))));
  // Shows the points really added, taken from the totals before and after, in place of the
  // unmultiplied number that Finish wrote.
  result.Set("reward_event_point", std::to_string(gain->after - gain->before));
  _last_result->Set("league_result_data", result);
  _last_result->Set("event_point_reward_data_ary", rewards);
  _event_points->PatchAnswer(*_last_result, false);
  // Cleared after its last use, so a second request for the same match is refused and cannot add
  // the points again.
  _pick.reset();
  Dict answer{{"res_code", 0},
              {"result_data_i", std::move(result)},
              {"event_point_reward_data_ary", rewards}};
  _event_points->PatchAnswer(answer, false);
  return answer;
}

// Settles the running match in one pass: report and verdict, players and growth, series, rewards,
// event points, then the two answers. Later steps use what earlier ones computed, and several
// change kept state as they go. A match must be running, since _match is read without a test.
Dict LeagueMatch::Finish(const Dict& fields, const Dict& start) {
  // A copy, because the match itself is dropped near the end.
  const Facts facts = _match->facts;
  const int32_t play_mode = _match->play_mode;
  const int64_t now = _clock();
  std::string why;
  // Only a skipped match that carries no "score" is decided by strength; every other request must
  // hold a report that reads, and `why` then tells what was wrong with it.
  std::optional<MatchReport> report = play_mode == SKIP_PLAY_MODE && !fields.Contains("score")
                                          ? SkippedReport(start)
                                          : ReadMatchReport(fields, &why);
  if (!report) return Refused(BAD_RESULT_CODE, "The match result does not read: " + why);
  const MatchVerdict verdict = Verdict(*report, NumberOf(fields, "result"));
  const bool won = IsWon(verdict);
  const bool is_league = !facts.exhibition_id;
  const MatchRules rules = Rules(facts);
  const int64_t day = DayStart(now);
  // _first_win_day holds the start of the day of the last first win, so comparing day starts
  // allows one per day. Tutorial wins neither take it nor use it up.
  const bool is_first_win = won && !facts.is_tutorial && _first_win_day != day;
  if (is_first_win) _first_win_day = day;
  const Earnings earnings = EarningsOf(rules, verdict, is_first_win, report->own_goals);
  const int32_t win_points = WinPoints(rules, verdict);

  // The user's players who played, the rental player after them.
  const int32_t user_id = _account ? _account->UserId() : 0;
  std::vector<PlayerLine> players;
  size_t order = 0;
  for (const StartCard& card : StartCards(start, kOwnCards)) {
    // The order counts every place of the side, the rental's too.
    const size_t place = order++;
    // The side's cards can include the borrowed one, which is added separately below. Without an
    // account the user id is 0 and no card is filtered out here.
    if (user_id != 0 && card.owner_id != user_id) continue;
    if (!HasPlayed(*report, card.man_id, place)) continue;
    PlayerLine line = LineOf(card, *report);
    // The kept card may differ from the snapshot made at the start, so its look, level cap and
    // experience take precedence where the store has it.
    if (const auto kept = _cards ? _cards->Card(card.man_id, now) : std::nullopt) {
      line.chara_id = kept->chara_id;
      line.pose = kept->pose;
      line.costume = kept->costume;
      line.max_lv = kept->max_level;
      line.before_exp = kept->exp;
    }
    players.push_back(line);
  }
  const Dict* rental_card = facts.lender_id && _tables
                                ? _tables->RentalCard(*facts.lender_id, facts.rental_man_id)
                                : nullptr;
  const auto rental = rental_card ? ReadStartCard(TextOf(*rental_card, "n")) : std::nullopt;
  // The place is given as 0 so that in a skipped match, where places below kMatchStarters count as
  // played, the rental player passes as a starter. With a report, her halves decide.
  if (rental && HasPlayed(*report, rental->man_id, 0)) {
    PlayerLine line = LineOf(*rental, *report);
    line.is_rental = true;
    players.push_back(line);
  }
  const int64_t exp_share = Sum(earnings.chara_exp);
  // Chosen after the rental player has joined the list, so she can be picked too; with no pick no
  // line is marked.
  const std::optional<size_t> mvp = PickMvp(players);
  if (mvp) players[*mvp].is_mvp = true;
  std::vector<CharaStore::Played> played;
  for (PlayerLine& line : players) {
    // The best player gets the share twice: with a share of 120 she gains 240 and the others 120
    // each.
    const int64_t gain = line.is_mvp ? 2 * exp_share : exp_share;
    // A first reckoning that ignores any limit of the card; it stands for the rental player and
    // for cards the store returns no result for.
    line.after_exp = line.before_exp + gain;
    // The borrowed card is not the user's, so it keeps its line for the answers but is not passed
    // to the store to grow.
    if (!line.is_rental) played.push_back({line.man_id, gain, line.goals});
  }
  Dict changed_cards;
  if (_cards) {
    for (const auto& result :
         _cards->PlayMatch(played, rules.use_condition, is_league, now, &changed_cards)) {
      for (PlayerLine& line : players) {
        // Takes over what the store really did with the card, so the answers agree with the kept
        // experience, levels and injuries.
        if (line.is_rental || line.man_id != result.man_id) continue;
        line.before_exp = result.before_exp;
        line.after_exp = result.after_exp;
        line.levels_gained = result.levels_gained;
        line.is_injured = result.is_injured;
      }
    }
  }

  // The division's series, and the championship it may close with.
  LeagueStanding::Series series;
  // Exhibitions and tutorial matches leave the standing alone, so `series` stays at its defaults
  // and no championship reward follows.
  if (is_league && !facts.is_tutorial && _standing && _tables) {
    const Dict* row = _tables->Division(facts.league_id, facts.division_id);
    // When the master has no row for the division, an empty one is passed: the match still counts,
    // but the series is not closed by it.
    series = _standing->Count(
        facts.league_id, facts.division_id, row ? *row : Dict{}, facts.match_id, verdict,
        std::to_string(report->own_goals) + "-" + std::to_string(report->opponent_goals),
        win_points);
    _win_points_earned += win_points;
  }
  std::string championship;
  if (series.is_championship && _tables) {
    // The division's first championship and the later ones have separate reward columns, and a
    // missing row gives no reward.
    const Dict* reward_row = _tables->LeagueReward(facts.league_id, facts.division_id);
    championship =
        reward_row ? TextOf(*reward_row, series.is_first_championship ? "reward_championship_first"
                                                                      : "reward_championship_since")
                   : std::string();
  }
  const std::string play_mode_reward =
      play_mode == TUTORIAL_PLAY_MODE ? rules.reward_manual : rules.reward_semi_auto;

  // A match of an open event league earns the event's points: the point items of its event
  // rewards (for taking part, and for the win).
  const std::optional<int64_t> event_league =
      is_league && !facts.is_tutorial && _tables && _event_points
          ? _tables->EventOf(facts.league_id)
          : std::nullopt;
  const int64_t event_id = event_league.value_or(0);
  // The event must both belong to the league and be open at this moment. Without an entry the
  // event's rewards and points below stay empty.
  const auto event_entry = event_league && _event_points->IsOpen(event_id, now)
                               ? _event_points->Find(event_id)
                               : std::nullopt;
  const std::string event_join = event_entry ? rules.reward_event_join : std::string();
  const std::string event_win = event_entry && won ? rules.reward_event_win : std::string();
  // Separates the event's own point item from the other items: the points go to the event, the
  // rest joins the ordinary rewards further down.
  const PointShare event_share = SharePointItems(Joined({event_join, event_win}),
                                                 event_entry ? event_entry->point_item_id : -1);

  // Rental points towards the reward chain; a threshold reached gives its reward.
  const int64_t rental_gain = rental ? RENTAL_POINTS : 0;
  // The progress and the chain's link are saved before they move, because both answers report them
  // as they were when the match ended.
  const int64_t progress_before = _rental_progress;
  const int32_t chain_id = _rental_reward_id;
  std::string chain_reward;
  _rental_progress += rental_gain;
  const Value* chain = _tables ? _tables->result_seed.Find("rental_reward_data_ary") : nullptr;
  for (const auto& [key, row] : DictOf(chain)) {
    const Dict* link = row.TryGetDict();
    // Compared with the saved link, not the member that may advance below, so one match does not
    // run on into the next link's reward.
    if (!link || NumberOf(*link, "reward_id") != chain_id) continue;
    const int64_t threshold = NumberOf(*link, "max_rental_point").value_or(0);
    if (threshold > 0 && _rental_progress >= threshold) {
      chain_reward = TextOf(*link, "reward_list");
      // The surplus carries over: a progress of 105 against a threshold of 100 gives the reward
      // and leaves 5.
      _rental_progress -= threshold;
      const int64_t next = NumberOf(*link, "reward_next_id").value_or(0);
      // A link that names no successor stays current, so its reward can be earned again.
      if (next > 0) _rental_reward_id = static_cast<int32_t>(next);
    }
  }
  // Everything to be given now goes into one list; empty parts vanish in Joined, and the event's
  // points are left out because they are booked separately.
  const std::string rewards = Joined(
      {rules.reward_join, won ? rules.reward_win : std::string(), championship, play_mode_reward,
       chain_reward, rental_gain ? "10,0," + std::to_string(rental_gain) : std::string(),
       event_share.rest});

  // What the account cannot hold itself (a heroine) waits in the present box.
  std::vector<std::string> held, boxed;
  for (const std::string& reward : Split(rewards, '|')) {
    // Each reward goes to exactly one of the lists, depending on whether the account can take it
    // directly.
    if (!reward.empty()) (AccountStore::CanGive(reward) ? held : boxed).push_back(reward);
  }
  // Tested before the account earns anything, so gold and items are not booked when the remaining
  // rewards have nowhere to go.
  if (!boxed.empty() && !_send_present)
    return Refused(BAD_RESULT_CODE, "The match's rewards cannot be given.");
  AccountStore::Growth growth;
  // Without an account nothing is booked, and the growth shown in the answers keeps its default
  // values.
  if (_account) {
    const auto earned =
        _account->Earn(Sum(earnings.gold), Sum(earnings.fans), earnings.owner_exp, Join(held, '|'));
    if (!earned) return Refused(BAD_RESULT_CODE, "The match's rewards cannot be given.");
    growth = *earned;
  }
  // The box is filled only after the account has accepted its part. A present that fails here is
  // logged and does not undo the match.
  for (const std::string& reward : boxed) {
    if (!_send_present(reward, MATCH_REWARD_MESSAGE))
      engine::LogError("The match reward " + reward + " cannot be sent to the present box.");
  }
  // The points, and each event reward they reach, into the present box; a win of a pick event
  // waits for the panel the player picks (EventPick) to multiply its points first.
  std::string event_special;
  Dict event_rewards;
  // A pick needs an open event of the pick type, a win and some points; a match short of one of
  // these books its points at once or has none.
  const bool is_pick = event_entry && won && event_share.points > 0 &&
                       _event_points->EventType(event_id) == PICK_EVENT_TYPE;
  const auto gain = event_entry && event_share.points > 0 && !is_pick
                        ? _event_points->Add(event_id, event_share.points)
                        : std::nullopt;
  // Written when the points were added or are waiting for the pick, and left empty when the event
  // took none, which also empties "reward_event_point" in the result.
  if (gain || is_pick) {
    const std::string points = std::to_string(event_share.points);
    event_special = "3," + std::to_string(event_id) + "," +
                    std::to_string(_event_points->EventType(event_id)) + ",1," + points + "," +
                    points + "," + points + ",0";
  }
  if (gain) event_rewards = SendEventRewards(event_id, *gain);
  if (_count_result && !facts.is_tutorial)
    _count_result(!is_league, verdict, report->own_goals, report->opponent_goals);
  // Without an account the base limit for friends stands in, so the friend data can still be
  // filled.
  const int32_t friend_max = _account ? _account->FriendMax() : AccountStore::kBaseFriendMax;
  const Dict* seed_friends = nullptr;
  if (const Value* friends = _tables ? _tables->result_seed.Find("friend_data") : nullptr)
    seed_friends = friends->TryGetDict();
  const int32_t friend_num =
      static_cast<int32_t>(seed_friends ? NumberOf(*seed_friends, "friend_num").value_or(0) : 0);
  const Dict* lender = facts.lender_id && _tables ? _tables->Lender(*facts.lender_id) : nullptr;
  const std::string score =
      std::to_string(report->own_goals) + "-" + std::to_string(report->opponent_goals);
  // Left empty unless the report holds a shoot-out, which keeps a match without one apart from a
  // shoot-out that ended 0-0.
  const std::string pk_score = report->shoot_out ? std::to_string(report->shoot_out->first) + "-" +
                                                       std::to_string(report->shoot_out->second)
                                                 : std::string();

  // The result scene's answer.
  Dict result{{"user_id", user_id},
              {"league_man_id", facts.match_id},
              {"target_id", NumberOf(facts.opponent, "owner_user_id").value_or(0)},
              {"target_type", NumberOf(facts.opponent, "owner_type").value_or(0)},
              {"target_name", TextOf(facts.opponent, "owner_team_name")},
              {"target_lv", NumberOf(facts.opponent, "owner_lv").value_or(1)},
              {"result", static_cast<int32_t>(verdict)},
              {"score", score},
              {"pk_score", pk_score},
              {"play_mode", play_mode},
              {"reward_gold", PartsText(earnings.gold)},
              {"reward_fan", PartsText(earnings.fans)},
              {"reward_chara_exp", PartsText(earnings.chara_exp)},
              {"user_gold_str",
               std::to_string(growth.before_gold) + "," + std::to_string(growth.after_gold)},
              {"day_first_win_flg", is_first_win ? 1 : 0},
              {"reward_join", rules.reward_join},
              {"reward_win", won ? rules.reward_win : std::string()},
              {"reward_championship", championship},
              {"reward_event_join", event_join},
              {"reward_event_win", event_win},
              {"reward_event_championship", ""},
              {"reward_event_special", event_special},
              {"reward_event_point",
               event_special.empty() ? std::string() : std::to_string(event_share.points)},
              {"reward_play_mode", play_mode_reward},
              {"event_league_info_json", ""},
              {"result_chara_info_str", CharaInfoText(players)}};
  // Holds the account's values on both sides of Earn, so the result can show the change.
  Dict etc{{"ver", 1},
           {"before_lv", growth.before_lv},
           {"after_lv", growth.after_lv},
           {"before_friend", growth.before_friend},
           {"after_friend", growth.after_friend},
           {"before_exp", growth.before_exp},
           {"after_exp", growth.after_exp},
           {"unlock_formation_ids_str", ""}};
  // Drops a pick left open by an earlier match; its points are then not added.
  _pick.reset();
  if (is_pick) {
    // The pick takes its own copy of `etc` before the open-choice text is set and before `etc` is
    // moved from below; EventPick later adds the final text to that copy.
    _pick = Pick{facts.match_id, event_id, event_share.points, etc};
    // Nothing has been added yet, so the points before and after are the same and -1 stands for no
    // panel chosen.
    etc.Set("event_type5_data", PickText(event_entry->points, event_entry->points, -1));
  }
  result.Set("result_etc_data_json_str", Json::Write(Value(std::move(etc))));
  Dict mine{{"owner_user_id", user_id},
            {"owner_type", 0},
            {"owner_lv", growth.after_lv},
            {"owner_name", _account ? _account->OwnerName() : std::string()},
            {"owner_team_name", _account ? _account->TeamName() : std::string()}};
  for (const PlayerLine& line : players) {
    // With a captain id of 0 the first of the user's own players stands in. If the named captain
    // did not play, no line fits and the captain fields stay out.
    if (line.is_rental || (facts.captain_man_id != 0 && line.man_id != facts.captain_man_id))
      continue;
    mine.Set("captain_chara_id", line.chara_id);
    mine.Set("captain_chara_pose", line.pose);
    mine.Set("captain_chara_costume", line.costume);
    mine.Set("captain_chara_man_id", line.man_id);
    break;
  }
  Dict data{{"res_code", 0},
            {"league_result_data", std::move(result)},
            {"my_user_info_data", std::move(mine)},
            {"target_user_info_data", facts.opponent}};
  // Read after Count, so it already holds this match, and zeroed running values if the match
  // closed the series.
  if (is_league && _standing) {
    data.Set("division_data_i", _standing->Division(facts.league_id, facts.division_id));
  } else if (facts.exhibition_id) {
    // An exhibition has no kept division record, so one is made up with league type 1 and the
    // exhibition's id in the league's place.
    data.Set("division_data_i", Dict{{"user_id", user_id},
                                     {"league_type", 1},
                                     {"league_id", *facts.exhibition_id},
                                     {"division_id", 1}});
    if (const Dict* row = _tables ? _tables->Exhibition(*facts.exhibition_id) : nullptr)
      data.Set("exhibition_data", *row);
  }
  if (lender) data.Set("rental_owner_data", *lender);
  // The progress after is the one before plus the gain, without the threshold taken off: 95 plus
  // 10 shows 105 even where the kept progress dropped to 5.
  data.Set("rental_point_data", Dict{{"user_id", user_id},
                                     {"rental_point", growth.after_rental_point},
                                     {"before_rental_point", progress_before},
                                     {"after_rental_point", progress_before + rental_gain},
                                     {"reward_last_id", chain_id},
                                     {"reward_get_flg", 0},
                                     {"multi_get_flg", 0}});
  if (chain) data.Set("rental_reward_data_ary", *chain);
  if (rental_card) data.Set("rental_chara_data_ary", Dict{{"0", *rental_card}});
  // Passed on as it stands in the rental offer, and left out when the tables or the map are
  // absent.
  if (const Value* deepest =
          _tables ? _tables->rental_offer.Find("rental_user_id_deepest_division_id_map") : nullptr)
    data.Set("rental_user_id_deepest_division_id_map", *deepest);
  data.Set("event_point_reward_data_ary", event_rewards);
  data.Set(
      "friend_data",
      Dict{{"friend_num", friend_num},
           {"friend_max", friend_max},
           {"is_friend",
            lender && _tables && NamesFriend(_tables->rental_offer, *facts.lender_id) ? 1 : 0}});
  data.Set("enable_2year_bonus_reward", "0");
  if (_event_points) _event_points->PatchAnswer(data, false);
  // Kept after the event's data has been patched in; EventPick later changes this copy, so a pick
  // needs it to exist.
  _last_result = std::move(data);

  // The match's hand-off.
  Dict game_result{
      {"result", won                             ? 1
                 : verdict == MatchVerdict::DRAW ? 2
                                                 : 0},
      {"score", score},
      {"game_type", is_league ? 0 : 1},
      {"reward_g", PartsText(earnings.gold)},
      {"reward_fan", PartsText(earnings.fans)},
      {"reward_exp", PartsText(earnings.chara_exp)},
      {"reward_join", rules.reward_join},
      {"reward_win", won ? rules.reward_win : std::string()},
      {"reward_championship", championship},
      {"reward_event_join", event_join},
      {"reward_event_win", event_win},
      {"reward_event_special", event_special},
      {"reward_play_mode", play_mode_reward},
      {"rental_point_log_id", chain_id},
      {"rental_point_log_data",
       Dict{{"before", progress_before}, {"after", progress_before + rental_gain}}},
      {"chara_score", PlayerList(
                          players, +[](const PlayerLine& p) -> int64_t { return p.goals; })},
      {"chara_fan", PlayerList(
                        players, +[](const PlayerLine& p) -> int64_t { return p.fans; })},
      {"chara_mvp", PlayerList(
                        players, +[](const PlayerLine& p) -> int64_t { return p.is_mvp ? 1 : 0; })},
      {"chara_level_up",
       PlayerList(
           players, +[](const PlayerLine& p) -> int64_t { return p.levels_gained; })},
      {"chara_injury",
       PlayerList(
           players, +[](const PlayerLine& p) -> int64_t { return p.is_injured ? 1 : 0; })},
      {"owner_level_up", growth.after_lv > growth.before_lv ? "1" : "0"},
      // The mode and its bonus in percent.
      {"game_play_mode", std::to_string(play_mode) + ",100"},
      {"game_first_win", is_first_win ? "1,200" : ""}};
  // The single kicks are sent only for a match that went to a shoot-out.
  if (report->shoot_out) game_result.Set("pk_result", report->kicks);
  // One entry per own player: card id, experience gained and experience before. A card 101 going
  // from 1000 to 1240 gives "101,240,1000", and entries are joined by "|".
  std::string exp_list;
  for (const PlayerLine& line : players) {
    if (line.is_rental) continue;
    if (!exp_list.empty()) exp_list += "|";
    exp_list += std::to_string(line.man_id) + "," +
                std::to_string(line.after_exp - line.before_exp) + "," +
                std::to_string(line.before_exp);
  }
  game_result.Set("chara_exp", exp_list);
  // The account's keys are read after Earn and laid down first, so the fields set below win over
  // any of the same name.
  Dict answer = _account ? _account->SystemKeys() : Dict{};
  answer.Set("res_code", 0);
  // The request's own value is handed back unchanged, and only when it was sent.
  if (const Value* result_val = fields.Find("result_val")) answer.Set("result_val", *result_val);
  answer.Set("result_success_flg", 1);
  answer.Set("league_game_result_data", std::move(game_result));
  if (_event_points) _event_points->PatchAnswer(answer, false);
  if (lender) answer.Set("friend_data", Dict{{"0", FriendRecord(*lender, friend_num, friend_max)}});
  // The update request and the cards go together, and both are left out when the store reported no
  // changed card.
  if (!changed_cards.empty()) {
    answer.Set("req_update_chara", 1);
    answer.Set("user_chara", std::move(changed_cards));
  }
  // The match ends only here. The refusals above return earlier and leave it running, so the
  // client can report again.
  _match.reset();
  return answer;
}

// Puts the kept standing, the injured cards and the event data over the canned answer. Both
// _standing and _tables must be set, as neither is tested here.
Dict LeagueMatch::LeagueData() const {
  Dict answer = WithInjuries(_standing->Patch(_tables->league_data));
  if (_event_points) _event_points->PatchAnswer(answer, true);
  // "1" while the day's first win is still to be had.
  answer.Set("game_first_win_flg", _first_win_day == DayStart(_clock()) ? "0" : "1");
  return answer;
}

Dict* LeagueMatch::TeamBattleRecord(int64_t exhibition_id) {
  // The records are copied from the canned answer on first use only; after that the copies carry
  // the chosen side and the tweet flag, and seeding again would lose them.
  if (!_team_battles) {
    _team_battles.emplace();
    for (const auto& [key, record] : DictOf(_tables->exhibition_data.Find(TEAM_BATTLE_KEY)))
      if (record.IsDict()) _team_battles->push_back(record.AsDict());
  }
  // The pointer leads into the kept vector, so a change made through it lasts for later requests.
  for (Dict& record : *_team_battles)
    if (NumberOf(record, "exhibition_id") == exhibition_id) return &record;
  return nullptr;
}

// Handles two requests by path: the side's path sets the team, any other marks the tweet. Both
// answer with the whole updated record.
Dict LeagueMatch::TeamBattle(const std::string& path, const Dict& fields) {
  Dict* record = TeamBattleRecord(NumberOf(fields, "exhibition_id").value_or(0));
  if (!record) return Refused(NO_MATCH_CODE, "There is no such team battle.");
  if (path == TEAM_SIDE_PATH) {
    const int64_t side = NumberOf(fields, "select_team_id").value_or(0);
    // Only sides 1 and 2 exist, and a side can be chosen once: a record that already holds one is
    // refused.
    if ((side != 1 && side != 2) || NumberOf(*record, "select_team_id").value_or(0) != 0)
      return Refused(NO_MATCH_CODE, "The side cannot be chosen.");
    record->Set("select_team_id", side);
  } else {
    record->Set("is_tweet", 1);
  }
  return Dict{{"res_code", 0}, {"team_btl_data_i", *record}};
}

Dict LeagueMatch::ExhibitionData() {
  Dict answer = _tables->exhibition_data;
  // Called only to seed the kept records before they are read below; the id 0 and the returned
  // pointer do not matter here.
  TeamBattleRecord(0);
  Dict battles;
  for (const Dict& record : *_team_battles) battles.Set(std::to_string(battles.size()), record);
  answer.Set(TEAM_BATTLE_KEY, std::move(battles));
  // Points into this answer's copy, so erasing the result below leaves the canned data in the
  // tables whole.
  Value* dragon = answer.Find(DRAGON_KEY);
  Dict* league = dragon ? dragon->TryGetDict() : nullptr;
  if (league && league->Contains(DRAGON_RESULT_KEY)) {
    if (_dragon_result_paid) {
      // The previous period's result is shown once, after the rank change.
      league->Erase(DRAGON_RESULT_KEY);
    } else {
      // Set before the rewards are handed out, so the result is paid and shown in one answer only,
      // even if a reward fails.
      _dragon_result_paid = true;
      // "reward": the stage ladder's and the rank's reward texts, as a list or by place.
      const Value* reward_texts = DictOf(league->Find(DRAGON_RESULT_KEY)).Find("reward");
      std::vector<std::string> rewards;
      if (reward_texts && reward_texts->IsList())
        for (const Value& reward : reward_texts->AsList()) rewards.push_back(reward.ToText());
      for (const auto& [place, reward] : DictOf(reward_texts)) rewards.push_back(reward.ToText());
      for (const std::string& contents : rewards) {
        if (contents.empty() || !_account) continue;
        // The account is tried first, and the present box only when it does not take the reward,
        // so nothing is given twice.
        const bool paid = _account->Give(contents) ||
                          (_send_present && _send_present(contents, DRAGON_REWARD_MESSAGE));
        if (!paid)
          std::printf("pitch_devserver: the dragon league reward %s cannot be paid\n",
                      contents.c_str());
      }
      // Read after the rewards were given, so the answer carries the account's state with them
      // included.
      if (_account)
        for (const auto& [key, value] : _account->SystemKeys()) answer.Set(key, value);
    }
  }
  return WithInjuries(std::move(answer));
}

// The field is set even when no card is injured or there is no card store; it is then an empty
// object, which replaces any list from the canned answer.
Dict LeagueMatch::WithInjuries(Dict answer) const {
  Dict injured;
  if (_cards) {
    for (int32_t man_id : _cards->InjuredCards(_clock()))
      injured.Set(std::to_string(injured.size()), man_id);
  }
  answer.Set("my_member_injury_man_id_ary", std::move(injured));
  return answer;
}

}  // namespace devserver
