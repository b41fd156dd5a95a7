#pragma once

// The stand-in server's record of the scenarios the account has read: a scenario is read once
// the client has asked for it to play ("web/adv/get_scenario.php", its "adv_id"), and every
// later answer says so: the scenario request's own "scenario_user" entry, the selection's user
// data ("web/scenario/get_data2.php", "adv_user_data") and the older selection's
// ("web/scenario/get_data.php", "scenario_user"). The state lives as long as the process.

#include <set>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class ScenarioReads {
 public:
  static constexpr const char* PLAY_PATH = "/web/adv/get_scenario.php";
  static constexpr const char* PLAY_ANSWER = "answers/web/adv/get_scenario.php.answer";
  static constexpr const char* SELECT_PATH = "/web/scenario/get_data2.php";
  static constexpr const char* SELECT_ANSWER = "answers/web/scenario/get_data2.php.answer";
  static constexpr const char* OLDER_SELECT_PATH = "/web/scenario/get_data.php";
  static constexpr const char* OLDER_SELECT_ANSWER = "answers/web/scenario/get_data.php.answer";
  // An unlock ("advIdAry" the scenarios joined by ","): the selection's "cost" hearts each, the
  // "limit" at most; a scenario already unlocked gets "res_code" 2, unpaid hearts 4.
  static constexpr const char* RELEASE_PATH = "/web/scenario/exe_release.php";
  static constexpr int32_t REFUSED_CODE = 2;
  static constexpr int32_t SHORT_CODE = 4;

  // Marks the scenario read and answers `canned` with the one "scenario_user" entry of it, its
  // choice state as the selection's answer `selection` holds it.
  Dict Play(const Dict& canned, const Dict& selection, const std::string& adv_id);
  // `canned` with the read scenarios' flags set: the "adv_user_data" records
  // ("id,select_state,read_flg,premise|...") and the "scenario_user" entries.
  // The unlocked scenarios join its "adv_user_data" unread.
  Dict Patch(const Dict& canned) const;
  // Unlocks the scenarios for the price `selection` (the selection's canned answer) names, taken
  // from `account`: the answer carries their records and the system keys.
  Dict Release(const Dict& fields, const Dict& selection, AccountStore& account);

 private:
  mutable std::mutex _mutex;
  std::set<std::string> _read;
  std::vector<std::string> _released;
};

// Routes the three paths to `reads`; install before InstallRoutes so they win over the canned
// answers. False (and `error`) when a canned answer does not read.
bool InstallScenarioRoutes(const RouteKit& kit, std::shared_ptr<ScenarioReads> reads);

}  // namespace devserver
