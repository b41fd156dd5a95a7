#pragma once

// The stand-in server's promotion codes: each campaign of "code_data_m" takes its row's "code"
// (as typed, letter case included) up to its "codeLimit" times (at least once) and sends its
// "reward" to the present box; "web/code/get_code_data.php" answers each campaign's successes
// and the day's failed entries ("response_str": "event\nsuccesses\nfailures" joined by tabs),
// "web/code/exe_code.php" ("event_id", "code") judges an entry ("response_str":
// "0\nerror\nmessage\nsuccesses\nfailures"; error 0 a success). A wrong code, a campaign out of
// its period or used up, or more than MAX_FAILURES wrong entries a day are refused with their
// message and pay nothing; the day begins at 05:00 (UTC).

#include <map>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Codes {
 public:
  static constexpr const char* DATA_PATH = "/web/code/get_code_data.php";
  static constexpr const char* ENTRY_PATH = "/web/code/exe_code.php";
  static constexpr int32_t MAX_FAILURES = 10;
  static constexpr const char* REWARD_MESSAGE = "Code reward";

  Codes(Dict campaigns, std::shared_ptr<PresentBox> presents, Clock clock);

  Dict Data();
  Dict Enter(const Dict& fields);

 private:
  struct Count {
    int64_t successes = 0;
    int64_t failures = 0;
    int64_t failure_day = 0;
  };
  void FollowDay(Count& count) const;
  std::string Entry(int64_t event_id, const Count& count) const;

  Dict _campaigns;
  std::shared_ptr<PresentBox> _presents;
  Clock _clock;
  std::mutex _mutex;
  std::map<int64_t, Count> _counts;
};

std::shared_ptr<Codes> InstallCodeRoutes(const RouteKit& kit);

}  // namespace devserver
