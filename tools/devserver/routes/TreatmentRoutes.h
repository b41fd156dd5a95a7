#pragma once

// The stand-in server's injury treatment: the treatment scene's data
// ("web/treatment/get_treatment_data.php": the friends' injured players, kept, and the log of
// received treatments) and a treatment ("web/treatment/exe_treatment.php": "user_id",
// "man_id"). The user's own injured card is healed for a heart an hour of injury left, a
// friend's injured player for an action point a half hour (an hour at most when the list says
// so), which earns the user rental points. The answer carries the player's injury after it,
// the account's system keys and the healed card; a player who is not injured gets "is_update"
// 0, a treatment the account cannot pay "res_code" 4, and neither changes anything.

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Treatment {
 public:
  static constexpr const char* DATA_PATH = "/web/treatment/get_treatment_data.php";
  static constexpr const char* TREAT_PATH = "/web/treatment/exe_treatment.php";
  static constexpr const char* DATA_ANSWER = "answers/web/treatment/get_treatment_data.php.answer";
  static constexpr int32_t SHORT_CODE = 4;
  // The client's defaults of "TREATMENT_TOKEN_BASE_TIME" and "TREATMENT_TOKEN_BASE_POWER".
  static constexpr int64_t SECONDS_A_HEART = 3600;
  static constexpr int64_t SECONDS_AN_ACTION_POINT = 1800;
  // The most a friend's player counts when the list's flag limits it, and the rental points a
  // friend's treatment earns.
  static constexpr int64_t FRIEND_SECONDS_LIMIT = 3600;
  static constexpr int64_t RENTAL_POINTS = 30;

  // `canned`: the canned treatment data (its friends' list seeds the store).
  Treatment(const Dict& canned, std::shared_ptr<AccountStore> account,
            std::shared_ptr<CharaStore> cards);

  Dict Data();
  Dict Treat(const Dict& fields);
  void SetClock(Clock clock);

 private:
  std::string FriendList() const;
  // Moves the canned injuries' ends to the stand-in's clock, once.
  void StartInjuries(int64_t now);

  Dict _canned;
  // The friends' injured players, one record of fields each.
  std::vector<std::string> _friends;
  int64_t _use_act_flag = 0;
  bool _started = false;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
};

// Seeds the treatment from `data_dir` and routes its two paths; none (and `error`) when the
// canned data does not read. Install before InstallRoutes.
std::shared_ptr<Treatment> InstallTreatmentRoutes(const RouteKit& kit);

}  // namespace devserver
