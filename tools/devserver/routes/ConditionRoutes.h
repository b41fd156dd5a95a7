#pragma once

// The stand-in server's condition recovery of the character list: its data
// ("web/treatment/get_condition_data.php": the hearts held and the seconds of recovery a heart
// buys) and a recovery ("web/treatment/exe_condition.php": "man_id"), which makes the card's
// condition full at once for a heart each started stretch of those seconds still to wait. The
// answer carries the card ("cara_data_list") and the account's system keys; a card the account
// lacks gets "res_code" 2, a recovery it cannot pay "res_code" 4, and neither changes anything.

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class ConditionRecovery {
 public:
  static constexpr const char* DATA_PATH = "/web/treatment/get_condition_data.php";
  static constexpr const char* RECOVER_PATH = "/web/treatment/exe_condition.php";
  static constexpr const char* DATA_ANSWER = "answers/web/treatment/get_condition_data.php.answer";
  static constexpr int32_t NO_CARD_CODE = 2;
  static constexpr int32_t SHORT_CODE = 4;
  // Without a "token_base_time" in the canned data: the client's own default.
  static constexpr int64_t DEFAULT_SECONDS_A_HEART = 60;

  // `canned`: the canned condition data (its "token_base_time" prices the recovery).
  ConditionRecovery(const Dict& canned, std::shared_ptr<AccountStore> account,
                    std::shared_ptr<CharaStore> cards);

  Dict Data() const;
  Dict Recover(const Dict& fields);
  void SetClock(Clock clock);

 private:
  Dict _canned;
  int64_t _seconds_a_heart = DEFAULT_SECONDS_A_HEART;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
};

// Seeds the recovery from `data_dir` and routes its two paths; none (and `error`) when the
// canned data does not read. Install before InstallRoutes.
std::shared_ptr<ConditionRecovery> InstallConditionRoutes(const RouteKit& kit);

}  // namespace devserver
