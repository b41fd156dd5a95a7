#pragma once

// The stand-in server's ex-status of the cards of the top rarity: the ex points a card has earned
// by the games it played (the step of "ex_status_point_data_m" its league and exhibition games
// reach), those spent and those gained since the page last opened
// ("web/ex_status/get_ex_status.php": "man_id"); a status-up ("web/ex_status/exe_ex_status.php":
// "man_id", "param_type" 1 to 5, "next_level") spends a point a level and gives the card the
// level's bonus of "chara_ex_status_data_m"; a reset ("web/ex_status/exe_reset.php") gives every
// spent point back for RESET_HEARTS_A_POINT hearts each. The answers carry the card's point record
// ("response_str"), the changed card and the account's system keys; a card the account lacks, or
// not of the top rarity, a level not above the current one or past the top, too few points or
// hearts get "res_code" 2 or 4 and change nothing.

#include <map>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class ExStatus {
 public:
  static constexpr const char* OPEN_PATH = "/web/ex_status/get_ex_status.php";
  static constexpr const char* STATUS_UP_PATH = "/web/ex_status/exe_ex_status.php";
  static constexpr const char* RESET_PATH = "/web/ex_status/exe_reset.php";
  static constexpr int64_t RESET_HEARTS_A_POINT = 10;
  static constexpr int32_t REFUSED_CODE = 2;
  static constexpr int32_t SHORT_CODE = 4;

  // `levels`: "chara_ex_status_data_m"; `steps`: "ex_status_point_data_m".
  ExStatus(const Dict& levels, const Dict& steps, std::shared_ptr<AccountStore> account,
           std::shared_ptr<CharaStore> cards);

  Dict Open(const Dict& fields);
  Dict StatusUp(const Dict& fields);
  Dict Reset(const Dict& fields);

 private:
  struct Points {
    int64_t used = 0;
    // The earned total the page showed last.
    int64_t shown = 0;
  };
  struct Step {
    int32_t id = 0;
    int64_t earned = 0;
  };
  Step StepOf(int64_t games) const;
  std::string Record(int32_t man_id, const Step& step, const Points& points) const;

  // Parameter type to the bonus of each level (index 0 is level 1).
  std::map<int32_t, std::vector<int64_t>> _bonuses;
  // Step id and games reached, in ascending games.
  std::vector<std::pair<int64_t, Step>> _steps;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  std::map<int32_t, Points> _points;
};

std::shared_ptr<ExStatus> InstallExStatusRoutes(const RouteKit& kit);

}  // namespace devserver
