#pragma once

// The stand-in server's challenges: the user's records ("web/challenge/get_challenge.php": each
// challenge's stage, counted value and new mark, kept) and the rewards of reached stages
// ("web/challenge/exe_present_challenge.php": "challenge_id";
// "web/challenge/exe_present_challenge_all.php": every reached stage, the answer's "update_ids"
// and "reward_data" listing them). A stage is reached when the record's value is at least the
// stage row's "condition_value" ("db/challenge_condition_data_m.dat"); its "reward" goes to the
// account (items, gold, hearts) or, a heroine, through the card store, and the record moves to the
// next stage. A stage not reached, or of a challenge out of its period ("out_challenge_id_ary"),
// gets "res_code" 5 and changes nothing. When the scene ends, "exe_after_challenge.php"
// ("str_new_flg_datas" "|id,True|id,False|") keeps which challenges are still new; a text that
// does not read gets "res_code" 2 and changes nothing.

#include <map>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Challenges {
 public:
  static constexpr const char* LIST_PATH = "/web/challenge/get_challenge.php";
  static constexpr const char* RECEIVE_PATH = "/web/challenge/exe_present_challenge.php";
  static constexpr const char* RECEIVE_ALL_PATH = "/web/challenge/exe_present_challenge_all.php";
  static constexpr const char* AFTER_PATH = "/web/challenge/exe_after_challenge.php";
  static constexpr const char* LIST_ANSWER = "answers/web/challenge/get_challenge.php.answer";
  static constexpr int32_t NOT_REACHED_CODE = 5;
  static constexpr int32_t UNREAD_CODE = 2;

  // The stage rows and the canned list, whose records seed the store.
  Challenges(Dict stages, Dict canned, std::shared_ptr<AccountStore> account,
             std::shared_ptr<CharaStore> cards);

  Dict List() const;
  Dict Receive(const Dict& fields);
  Dict ReceiveAll();
  // The new marks the scene leaves ("str_new_flg_datas"), kept in the records they name.
  Dict After(const Dict& fields);
  void SetClock(Clock clock);

 private:
  // The reward of challenge `id`'s reached stage, given, and its record moved on; empty when
  // its stage is not reached.
  std::string TakeStage(const std::string& id);

  Dict _stages;
  Dict _canned;
  Dict _records;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
};

// Seeds the challenges from `data_dir` and routes their three paths; none (and `error`) when the
// master or the canned list does not read. Install before InstallRoutes.
std::shared_ptr<Challenges> InstallChallengeRoutes(const RouteKit& kit);

}  // namespace devserver
