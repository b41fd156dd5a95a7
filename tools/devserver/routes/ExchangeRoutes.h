#pragma once

// The stand-in server's medal exchange: its opening ("web/medal_exchange/
// get_medal_exchange_data.php": the user's exchange counts, kept, and the heroines waiting in
// the present box) and an exchange ("web/medal_exchange/exe_medal_exchange_data.php":
// "period_id", "exchange_item_id"). An exchange of goods in period and within their limit takes
// the period's medals ("use_item_num" of its "use_item_id") and gives the goods' objects: items
// and gold to the account, a heroine (a packed appearance id, the entry's extra its rarity)
// through the card store. The answer carries the account's system keys and the changed cards; an
// exchange the medals do not pay for, of goods out of period, over their limit or locked, gets
// "res_code" 4 or 5 and changes nothing.

#include <map>
#include <utility>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class MedalExchange {
 public:
  static constexpr const char* OPEN_PATH = "/web/medal_exchange/get_medal_exchange_data.php";
  static constexpr const char* EXCHANGE_PATH = "/web/medal_exchange/exe_medal_exchange_data.php";
  static constexpr const char* OPEN_ANSWER =
      "answers/web/medal_exchange/get_medal_exchange_data.php.answer";
  static constexpr int32_t SHORT_CODE = 4;
  static constexpr int32_t NO_GOODS_CODE = 5;
  // The message of the goods' presents.
  static constexpr const char* PRESENT_MESSAGE = "Medal exchange";

  // The period and goods masters and the canned opening answer (its counts seed the store).
  MedalExchange(Dict periods, Dict goods, const Dict& opening,
                std::shared_ptr<AccountStore> account, std::shared_ptr<PresentBox> presents);

  Dict Open() const;
  Dict Exchange(const Dict& fields);
  void SetClock(Clock clock);

 private:
  Dict _periods;
  Dict _goods;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<PresentBox> _presents;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
  // (period id, goods id) to the exchanges made.
  std::map<std::pair<int64_t, int64_t>, int64_t> _counts;
};

// Seeds the exchange from `data_dir` and routes its two paths; none (and `error`) when a master
// or the canned opening does not read. Install before InstallRoutes.
std::shared_ptr<MedalExchange> InstallExchangeRoutes(const RouteKit& kit);

}  // namespace devserver
