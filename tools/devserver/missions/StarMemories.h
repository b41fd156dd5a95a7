#pragma once

// The stand-in server's owner's choice: the campaign state ("web/my_stamem/get_my_stamem.php":
// the canned state's periods, start and end, with the kept unit records and the chosen heroines
// waiting in the present box; the first visit is told once), a unit opened for its
// "open_item_num" of "open_item_id" ("web/my_stamem/exe_open_unit.php": "unit_id"), and a
// candidate registered in an open unit ("web/my_stamem/exe_register.php": "unit_id",
// "period_id", "list_id"), whose heroine goes to the present box. The two actions answer the
// unit's record and the account's system keys; a unit not yet open by date, locked, registered
// already, a candidate the unit does not offer or registered elsewhere, or an opening the
// account cannot pay get "res_code" 2 or 4 and change nothing.

#include <map>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class StarMemories {
 public:
  static constexpr const char* DATA_PATH = "/web/my_stamem/get_my_stamem.php";
  static constexpr const char* OPEN_PATH = "/web/my_stamem/exe_open_unit.php";
  static constexpr const char* REGISTER_PATH = "/web/my_stamem/exe_register.php";
  static constexpr const char* DATA_ANSWER = "answers/web/my_stamem/get_my_stamem.php.answer";
  static constexpr const char* REWARD_MESSAGE = "Owner's choice";
  static constexpr int32_t REFUSED_CODE = 2;
  static constexpr int32_t SHORT_CODE = 4;

  // `canned`: the canned state; `units`, `candidates`: "my_stamem_unit_data_m",
  // "my_stamem_list_data_m".
  StarMemories(const Dict& canned, Dict units, Dict candidates, const RouteKit& kit);

  Dict Data();
  Dict OpenUnit(const Dict& fields);
  Dict Register(const Dict& fields);

 private:
  struct Record {
    int64_t period = -1;
    int64_t list = -1;
    bool locked = false;
  };
  std::string RecordText(int64_t unit) const;
  Dict Answer(int64_t unit) const;

  Dict _units;
  Dict _candidates;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<PresentBox> _presents;
  Clock _clock;
  std::mutex _mutex;
  std::vector<std::string> _head;
  bool _first = false;
  std::map<int64_t, Record> _records;
};

std::shared_ptr<StarMemories> InstallStarMemoryRoutes(const RouteKit& kit);

}  // namespace devserver
