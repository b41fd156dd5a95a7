// The stand-in server's league match: the start and continue answers built on the sample
// world's start answer with the user's side of the deck played, the save record kept between
// requests, the goal, half and result answers, the result scene's answer of the last match, the
// league select's records as the matches left them, and half time's start-up, line-up and stamina
// recovery answers.
#pragma once

#include <set>
#include <vector>

#include "tools/devserver/league/EventPoints.h"
#include "tools/devserver/league/LeagueStanding.h"
#include "tools/devserver/league/LeagueTables.h"
#include "tools/devserver/league/MatchResult.h"
#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class DeckStore;

class LeagueMatch {
 public:
  static constexpr const char* START_PATH = "/web/league2/exe_start_league.php";
  static constexpr const char* CONTINUE_PATH = "/web/league2/exe_start_league_continue.php";
  // The opening's tutorial match: a start played by hand.
  static constexpr const char* TUTORIAL_START_PATH = "/web/league2/exe_start_league_tutorial.php";
  // The play mode of a tutorial match (manual), and of a match skipped with a ticket.
  static constexpr int32_t TUTORIAL_PLAY_MODE = 0;
  static constexpr int32_t SKIP_PLAY_MODE = 2;
  // The skip ticket a skipped match takes, and the "res_code" of a skip without one.
  static constexpr const char* SKIP_TICKET_ITEM = "6";
  static constexpr int32_t SHORT_TICKET_CODE = 4;
  static constexpr const char* SAVE_PATH = "/web/league2/exe_save_league.php";
  static constexpr const char* GOAL_PATH = "/web/league2/exe_goal_score.php";
  static constexpr const char* FIRST_HALF_PATH = "/web/league2/exe_end_first_half.php";
  static constexpr const char* RESULT_PATH = "/web/league2/exe_result_league_game.php";
  static constexpr const char* CANCEL_PATH = "/web/league2/exe_cancel_league.php";
  // The result scene's request, and the league select's two data requests.
  static constexpr const char* RESULT_DATA_PATH = "/web/league2/get_league_result_data.php";
  static constexpr const char* LEAGUE_DATA_PATH = "/web/league2/get_league_data.php";
  static constexpr const char* EXHIBITION_DATA_PATH = "/web/league2/get_exhibition_data.php";
  // A division change ("reset_league_id"): the league's running series end unplayed.
  static constexpr const char* RESET_PATH = "/web/league2/exe_reset_league.php";
  // A won match of an event of PICK_EVENT_TYPE leaves its event points unpaid until the result
  // scene's pick ("league_man_id", "select_index" 0 to 4) multiplies them by the panel's value.
  static constexpr const char* EVENT_PICK_PATH = "/web/league2/exe_result_event_type5_select.php";
  static constexpr int64_t PICK_EVENT_TYPE = 5;
  static constexpr int32_t PICK_VALUES[] = {1, 2, 3, 3, 2};
  // Half time, between the end of the first half and the continue request.
  static constexpr const char* HALFTIME_START_PATH = "/web/halftime2/get_leage_halftime_data.php";
  static constexpr const char* HALFTIME_LINEUP_PATH = "/web/halftime2/exe_update_deck_halftime.php";
  static constexpr const char* HALFTIME_RECOVERY_PATH =
      "/web/halftime2/exe_halftime_stamina_recovery.php";
  // The price of a recovery and the share of each of the user's players' stamina it restores.
  static constexpr int64_t RECOVERY_HEARTS = 30;
  static constexpr int32_t RECOVERY_PERCENT = 25;
  // The message of a match reward sent to the present box.
  static constexpr const char* MATCH_REWARD_MESSAGE = "Match reward";
  // The exhibitions' dragon league record, its previous period's result and the message of a
  // result's reward the account cannot hold itself.
  static constexpr const char* DRAGON_KEY = "dragon_league_data";
  static constexpr const char* DRAGON_RESULT_KEY = "result";
  static constexpr const char* DRAGON_REWARD_MESSAGE = "Dragon league reward";
  // The team battles' records, the side chosen and the posting reward.
  static constexpr const char* TEAM_BATTLE_KEY = "team_btl_data_i_ary";
  static constexpr const char* TEAM_SIDE_PATH = "/web/league2/exe_team_btl_select_team.php";
  static constexpr const char* TWEET_REWARD_PATH = "/web/league2/exe_tweet_reward.php";
  // Rental points a match played with a rental player earns.
  static constexpr int64_t RENTAL_POINTS = 10;
  // The canned answer of the start path below the data folder: the sample opponent, both
  // decks, the seeds; every start and continue answer is built on it.
  static constexpr const char* START_ANSWER = "answers/web/league2/exe_start_league.php.answer";
  // "res_code" of a request that needs a match when none is in progress (or, for the result
  // scene's request, when no match has ended yet).
  static constexpr int32_t NO_MATCH_CODE = 2;
  // "res_code" of a half-time line-up that does not read, and of a start whose deck does not
  // (a starter place empty, a card the account does not hold).
  static constexpr int32_t BAD_LINEUP_CODE = 3;
  // The deck a start that sends none plays with (a skip, the opening's tutorial).
  static constexpr const char* KEPT_DECK_ID = "1";
  // "res_code" of a recovery the account cannot pay for, or of a first half saved without
  // players.
  static constexpr int32_t SHORT_HEARTS_CODE = 4;
  static constexpr int32_t NO_PLAYERS_CODE = 5;
  // "res_code" of a result whose score or lists do not read, and of a start the account has
  // too few action points for.
  static constexpr int32_t BAD_RESULT_CODE = 6;
  static constexpr int32_t SHORT_ACT_CODE = 7;
  // Takes hearts from the account: the system keys of the new balance, none when it holds
  // fewer.
  using HeartSpender = std::function<std::optional<Dict>(int64_t hearts)>;
  // Told of every match that ended with its earnings paid (the tutorial match left out).
  using ResultCounter = std::function<void(bool is_exhibition, MatchVerdict verdict,
                                           int32_t own_goals, int32_t opponent_goals)>;
  // Sends the objects of a contents text ("type,id,count[,extra]|...") to the present box with
  // a message; false when they do not read.
  using PresentSender = std::function<bool(std::string_view contents, const std::string& message)>;

  // The passwords are the key resource's request ("s1") and response ("s2") passwords.
  LeagueMatch(std::string data_dir, std::string request_password, std::string response_password);
  ~LeagueMatch();

  // Routes the match paths here; install before the catch-all routes of InstallRoutes.
  void Install(httplib::Server& server);
  // Where a half-time recovery takes its hearts; without one it costs nothing.
  void SetHeartSpender(HeartSpender spender);
  // The account a start spends its action points from and a result pays its earnings to (and
  // half-time recoveries their hearts); the kept cards a result grows and injures. Without
  // them a match changes neither.
  void SetAccount(std::shared_ptr<AccountStore> account);
  void SetCards(std::shared_ptr<CharaStore> cards);
  // The kept decks, the first of which a start that sends no deck plays with. With the cards,
  // the user's side of every start is the deck's cards as the account holds them; without them
  // it is the start answer's.
  void SetDecks(std::shared_ptr<DeckStore> decks);
  void SetResultCounter(ResultCounter counter);
  // The account's event points a match of an event league adds to; without them an event
  // league pays like any other.
  void SetEventPoints(std::shared_ptr<EventPoints> points);
  // Where the rewards the account cannot hold itself (a heroine) and the event rewards reached
  // go; without it a result holding such a reward is refused.
  void SetPresentSender(PresentSender send_present);
  // The clock of the day's first win and of the cards' condition (the system clock until set).
  void SetClock(Clock clock);
  // What every answer goes through before it is sealed, with the request's fields (the data
  // sets asked for, the stand-in's time).
  using Stamp = std::function<Dict(const Dict& fields, Dict answer)>;
  void SetStamp(Stamp stamp);

  // The answer to one match request: the path and the raw "req_data" envelope (empty when
  // none); the body in the client's text form, or nullopt with `error` for a request that
  // cannot be read or a start answer or table that is missing.
  std::optional<std::string> Answer(const std::string& path, const std::string& envelope,
                                    std::string* error);

  // The win points the league matches have earned since the stand-in started.
  int64_t WinPointsEarned() const;

  // The save record the next continue answer carries (empty: none yet).
  std::string SavedRecord() const;

 private:
  // What the start request chose and the start answer announced.
  struct Facts {
    bool is_tutorial = false;
    std::optional<int32_t> exhibition_id;
    int32_t league_id = 0;
    int32_t division_id = 0;
    std::string match_id;
    Dict opponent;
    // The lender and her card when the deck holds a rental player.
    std::optional<int32_t> lender_id;
    int32_t rental_man_id = 0;
    int32_t captain_man_id = 0;
  };
  struct Match {
    bool is_second_half = false;
    int32_t play_mode = 1;
    std::string play_data_str;
    Facts facts;
    // The user's side as the start answer lists it; empty: the canned answer's.
    Dict own_side;
  };

  std::optional<Dict> StartAnswer(std::string* error) const;
  const LeagueTables* Tables(std::string* error);
  std::optional<Dict> Fields(const std::string& envelope, std::string* error) const;
  Dict Reply(const std::string& path, const Dict& fields, const Dict& start);
  Dict Start(const std::string& path, const Dict& fields, const Dict& start);
  Facts ReadFacts(const Dict& fields, const Dict& start) const;
  // The user's side of a start (see Match::own_side); none (and `error`) when its deck does not
  // read.
  std::optional<Dict> UserSide(const Dict& fields, int32_t captain_man_id,
                               std::string* error) const;
  MatchRules Rules(const Facts& facts) const;
  Dict WithMatch(const Dict& start) const;
  std::string Seal(const Dict& fields, const Dict& answer) const;
  Dict HalfTimeStart(const Dict& start) const;
  Dict HalfTimeGameData(const Dict& start) const;
  Dict HalfTimeLineup(const Dict& fields);
  Dict HalfTimeRecovery(const Dict& start);
  // The end of the match: the verdict and earnings, the answer handed to the result scene.
  Dict Finish(const Dict& fields, const Dict& start);
  // The event rewards a gain of points reached, sent to the present box: the result's list.
  Dict SendEventRewards(int64_t event_id, const EventPoints::Gain& gain);
  // The result's choice record of a pick event (select_index -1 before the pick).
  static std::string PickText(int64_t before, int64_t after, int32_t select_index);
  // The pick of the last result's panel.
  Dict EventPick(const Dict& fields);
  // The league select's answers (the tables read) with the kept records and injured cards.
  Dict LeagueData() const;
  // The dragon league's previous result is paid with its first showing and then left out.
  Dict ExhibitionData();
  // The user's record of a team battle, kept from the exhibitions' canned answer; none for a
  // battle it lacks.
  Dict* TeamBattleRecord(int64_t exhibition_id);
  // A side chosen once ("select_team_id" 1 or 2), or the posting reward's mark.
  Dict TeamBattle(const std::string& path, const Dict& fields);
  Dict WithInjuries(Dict answer) const;

  const std::string _data_dir;
  const std::string _request_password;
  const std::string _response_password;
  mutable std::mutex _mutex;
  std::optional<Match> _match;
  HeartSpender _spend_hearts;
  ResultCounter _count_result;
  std::shared_ptr<EventPoints> _event_points;
  PresentSender _send_present;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  std::shared_ptr<DeckStore> _decks;
  Clock _clock = SystemSeconds;
  Stamp _stamp;
  std::optional<LeagueTables> _tables;
  std::optional<LeagueStanding> _standing;
  // The result scene's answer of the last match that ended.
  std::optional<Dict> _last_result;
  // The last result's points waiting for their pick, and the result record's extras.
  struct Pick {
    std::string match_id;
    int64_t event_id = 0;
    int64_t points = 0;
    Dict etc;
  };
  std::optional<Pick> _pick;
  // The day (its 05:00 start) whose first win was paid; the rental reward chain's progress.
  std::optional<int64_t> _first_win_day;
  int64_t _rental_progress = 0;
  int32_t _rental_reward_id = 0;
  bool _dragon_result_paid = false;
  std::optional<std::vector<Dict>> _team_battles;
  int64_t _win_points_earned = 0;
};

}  // namespace devserver
