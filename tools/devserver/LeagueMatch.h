// The stand-in server's league match: the start and continue answers built on the sample
// world's start answer, the save record kept between requests, the goal, half and result
// answers, and half time's start-up, line-up and stamina recovery answers.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/record/Value.h"

namespace httplib {
class Server;
}

namespace devserver {

class LeagueMatch {
 public:
  static constexpr const char* START_PATH = "/web/league2/exe_start_league.php";
  static constexpr const char* CONTINUE_PATH = "/web/league2/exe_start_league_continue.php";
  // The opening's tutorial match: a start played by hand.
  static constexpr const char* TUTORIAL_START_PATH =
      "/web/league2/exe_start_league_tutorial.php";
  // The play mode of a tutorial match (manual).
  static constexpr int32_t TUTORIAL_PLAY_MODE = 0;
  static constexpr const char* SAVE_PATH = "/web/league2/exe_save_league.php";
  static constexpr const char* GOAL_PATH = "/web/league2/exe_goal_score.php";
  static constexpr const char* FIRST_HALF_PATH = "/web/league2/exe_end_first_half.php";
  static constexpr const char* RESULT_PATH = "/web/league2/exe_result_league_game.php";
  static constexpr const char* CANCEL_PATH = "/web/league2/exe_cancel_league.php";
  // Half time, between the end of the first half and the continue request.
  static constexpr const char* HALFTIME_START_PATH = "/web/halftime2/get_leage_halftime_data.php";
  static constexpr const char* HALFTIME_LINEUP_PATH = "/web/halftime2/exe_update_deck_halftime.php";
  static constexpr const char* HALFTIME_RECOVERY_PATH =
      "/web/halftime2/exe_halftime_stamina_recovery.php";
  // The price of a recovery and the share of each of the user's players' stamina it restores.
  static constexpr int64_t RECOVERY_HEARTS = 30;
  static constexpr int32_t RECOVERY_PERCENT = 25;
  // The canned answer of the start path below the data folder: the sample opponent, both
  // decks, the seeds; every start and continue answer is built on it.
  static constexpr const char* START_ANSWER = "answers/web/league2/exe_start_league.php.answer";
  // "res_code" of a continue request when no match is in progress.
  static constexpr int32_t NO_MATCH_CODE = 2;
  // "res_code" of a half-time line-up that does not read.
  static constexpr int32_t BAD_LINEUP_CODE = 3;
  // "res_code" of a recovery the account cannot pay for, or of a first half saved without
  // players.
  static constexpr int32_t SHORT_HEARTS_CODE = 4;
  static constexpr int32_t NO_PLAYERS_CODE = 5;
  // Takes hearts from the account: the system keys of the new balance, none when it holds
  // fewer.
  using HeartSpender = std::function<std::optional<Dict>(int64_t hearts)>;

  // The passwords are the key resource's request ("s1") and response ("s2") passwords.
  LeagueMatch(std::string data_dir, std::string request_password, std::string response_password);

  // Routes the match paths here; install before the catch-all routes of InstallRoutes.
  void Install(httplib::Server& server);
  // Where a half-time recovery takes its hearts; without one it costs nothing.
  void SetHeartSpender(HeartSpender spender);

  // The answer to one match request: the path and the raw "req_data" envelope (empty when
  // none); the body in the client's text form, or nullopt with `error` for a request that
  // cannot be read or a start answer that is missing.
  std::optional<std::string> Answer(const std::string& path, const std::string& envelope,
                                    std::string* error);

  // The save record the next continue answer carries (empty: none yet).
  std::string SavedRecord() const;

 private:
  struct Match {
    bool is_second_half = false;
    int32_t play_mode = 1;
    std::string play_data_str;
  };

  std::optional<Dict> StartAnswer(std::string* error) const;
  std::optional<Dict> Fields(const std::string& envelope, std::string* error) const;
  Dict Reply(const std::string& path, const Dict& fields, const Dict& start);
  std::string Seal(const Dict& answer) const;
  Dict HalfTimeStart(const Dict& start) const;
  Dict HalfTimeGameData(const Dict& start) const;
  Dict HalfTimeLineup(const Dict& fields);
  Dict HalfTimeRecovery(const Dict& start);

  const std::string _data_dir;
  const std::string _request_password;
  const std::string _response_password;
  mutable std::mutex _mutex;
  std::optional<Match> _match;
  HeartSpender _spend_hearts;
};

}  // namespace devserver
