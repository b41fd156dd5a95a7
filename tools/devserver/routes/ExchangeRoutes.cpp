// The stand-in's medal exchange: the kept exchange counts and the exchanges.

#include "tools/devserver/routes/ExchangeRoutes.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace devserver {
namespace {

// Keeps the number of exchanges made per period and goods, and trades an account's medals for
// presents. The canned opening seeds the counts, Open writes them back in the same packed text,
// and Exchange raises them. One mutex covers the counts and the clock, and is held through a whole
// exchange so that two requests cannot both pass the same limit check. The clock should be set
// before requests arrive.
constexpr char kRowSeparator = '\r';
constexpr char kValueSeparator = '\n';

// Both ends count as inside. A row whose start or end does not read as a time is treated as out of
// period.
bool InPeriod(const Dict& row, std::string_view start, std::string_view end, int64_t now) {
  const auto from = ReadTime(TextOf(row, start));
  const auto to = ReadTime(TextOf(row, end));
  return from && to && *from <= now && now <= *to;
}

}  // namespace

MedalExchange::MedalExchange(Dict periods, Dict goods, const Dict& opening,
                             std::shared_ptr<AccountStore> account,
                             std::shared_ptr<PresentBox> presents)
    : _periods(std::move(periods)),
      _goods(std::move(goods)),
      _account(std::move(account)),
      _presents(std::move(presents)) {
  // The counts sit in the second tab-separated field. Within it, rows are parted by a carriage
  // return and values by a line feed, so "3\n12\n2" becomes two exchanges of goods 12 in period 3.
  // Rows without exactly three numbers are skipped.
  const std::vector<std::string> values = Split(TextOf(opening, "exchange_data"), '\t');
  for (const std::string& row :
       values.size() > 1 ? Split(values[1], kRowSeparator) : std::vector<std::string>()) {
    const std::vector<std::string> numbers = Split(row, kValueSeparator);
    const auto period = numbers.size() == 3 ? NumberText::ParseInt64(numbers[0]) : std::nullopt;
    const auto goods_id = numbers.size() == 3 ? NumberText::ParseInt64(numbers[1]) : std::nullopt;
    const auto count = numbers.size() == 3 ? NumberText::ParseInt64(numbers[2]) : std::nullopt;
    if (period && goods_id && count) _counts[{*period, *goods_id}] = *count;
  }
}

void MedalExchange::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// Writes the text the constructor reads: the rows form the second field, and the third holds the
// present box's waiting looks, empty without a box. The map's order sorts rows by period, then
// goods.
Dict MedalExchange::Open() const {
  std::lock_guard lock(_mutex);
  std::string rows;
  for (const auto& [key, count] : _counts) {
    if (!rows.empty()) rows += kRowSeparator;
    rows += std::to_string(key.first) + kValueSeparator + std::to_string(key.second) +
            kValueSeparator + std::to_string(count);
  }
  Dict answer = _account ? _account->SystemKeys() : Dict{};
  // Set after the account's keys are copied, so this result code stands over one they might hold.
  answer.Set("res_code", 0);
  answer.Set("exchange_data",
             "1\t" + rows + "\t" + (_presents ? _presents->WaitingLooks() : std::string()));
  return answer;
}

Dict MedalExchange::Exchange(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto period_id = NumberOf(fields, "period_id");
  const auto goods_id = NumberOf(fields, "exchange_item_id");
  const int64_t now = _clock();
  const Dict* period =
      period_id ? FindRow(_periods, "period_id", std::to_string(*period_id)) : nullptr;
  const Dict* goods = nullptr;
  // Both ids must match, as the search does not rely on goods ids being unique across periods. The
  // loop does not stop at a match, so the last matching row is used.
  for (const auto& [key, row] : _goods) {
    const Dict* record = row.TryGetDict();
    if (record && NumberOf(*record, "period_id") == period_id &&
        NumberOf(*record, "exchange_item_id") == goods_id)
      goods = record;
  }
  if (!period || !goods || !InPeriod(*period, "start_date", "end_date", now) ||
      !InPeriod(*goods, "start_date", "end_date", now) || NumberOf(*goods, "lock_flg") == 1)
    return Refused(NO_GOODS_CODE, "Those goods cannot be exchanged now.");
  const int64_t limit = NumberOf(*goods, "limit_num").value_or(0);
  int64_t& count = _counts[{*period_id, *goods_id}];
  // A limit of 0, or none in the row, means unlimited. With a limit of 3, counts 0 to 2 pass and 3
  // is refused.
  if (limit > 0 && count >= limit) return Refused(NO_GOODS_CODE, "Those goods are sold out.");
  if (!_account || !_presents)
    return Refused(NO_GOODS_CODE, "The stand-in keeps no account to pay from.");
  // The objects are read before the medals go.
  const auto objects = PresentBox::ReadObjects(TextOf(*goods, "item_data"));
  if (!objects) return Refused(NO_GOODS_CODE, "Those goods cannot be given.");
  // The last step that can refuse. It comes after the other checks so that a refusal there costs
  // no medals.
  auto keys = _account->TakePrice(NumberOf(*period, "use_item_id").value_or(0),
                                  NumberOf(*goods, "use_item_num").value_or(0));
  if (!keys) return Refused(SHORT_CODE, "You do not hold enough medals.");
  for (const auto& object : *objects)
    _presents->Add(object[0], object[1], object[2], object[3], PRESENT_MESSAGE);
  Dict answer = std::move(*keys);
  // Counted only once the price is taken and the presents are added; `count` refers into the map,
  // so this changes the kept value.
  ++count;
  answer.Set("res_code", 0);
  return answer;
}

// Each load is tried only if the one before it succeeded, and both routes are added only when the
// three have been read.
std::shared_ptr<MedalExchange> InstallExchangeRoutes(const RouteKit& kit) {
  auto periods = kit.Master("medal_exchange_data_m");
  auto goods = periods ? kit.Master("medal_exchange_item_data_m") : std::nullopt;
  const auto opening = goods ? kit.Canned(MedalExchange::OPEN_ANSWER) : std::nullopt;
  if (!opening) return nullptr;
  auto exchange = std::make_shared<MedalExchange>(std::move(*periods), std::move(*goods), *opening,
                                                  kit.account, kit.presents);
  exchange->SetClock(kit.clock);
  kit.Route(MedalExchange::OPEN_PATH, [exchange](const Dict&) { return exchange->Open(); });
  kit.Route(MedalExchange::EXCHANGE_PATH,
            [exchange](const Dict& fields) { return exchange->Exchange(fields); });
  return exchange;
}

}  // namespace devserver
