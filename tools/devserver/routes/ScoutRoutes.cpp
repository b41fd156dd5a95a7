// The stand-in's scout draws: the price taken, the heroines drawn and given, the answers.

#include "tools/devserver/routes/ScoutRoutes.h"

#include <httplib.h>

#include <algorithm>

#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/LoginBonusRoutes.h"

namespace devserver {
namespace {

// "type" of the result record by scout kind.
constexpr int32_t kFirstType = 0;
constexpr int32_t kNormalType = 1;
constexpr int32_t kHostedType = 2;
constexpr int32_t kBoxType = 3;
// The hosted scout's "result": a new card, rank points, a rarity reached.
constexpr int32_t kHostedNew = 0;
constexpr int32_t kHostedRankUp = 1;
constexpr int32_t kHostedRarityUp = 2;
// Heroines a draw steps over in the master's order between two draws.
constexpr int64_t kDrawStride = 7;

int64_t Tries(const Dict& fields) {
  return std::max<int64_t>(1, NumberOf(fields, "try_num").value_or(1));
}

bool IsSet(const Dict& fields, std::string_view key) {
  return NumberOf(fields, key).value_or(0) != 0;
}

std::string Entry(std::string_view key, int64_t value) {
  return "\"" + std::string(key) + "\":\"" + std::to_string(value) + "\"";
}

}  // namespace

ScoutDraws::ScoutDraws(Masters masters, std::shared_ptr<AccountStore> account,
                       std::shared_ptr<CharaStore> cards)
    : _masters(std::move(masters)), _account(std::move(account)), _cards(std::move(cards)) {}

void ScoutDraws::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

std::optional<ScoutDraws::Price> ScoutDraws::DiscountPrice(int64_t set_id) const {
  const Dict* row = FindRow(_masters.discounts, "set_id", std::to_string(set_id));
  if (!row) return std::nullopt;
  const int64_t day = LoginBonusDay::DayStart(_clock());
  for (const auto& [used_set, used_day] : _discount_days) {
    if (used_set == set_id && used_day == day) return std::nullopt;
  }
  return Price{NumberOf(*row, "item_id").value_or(0), NumberOf(*row, "item_num").value_or(0)};
}

namespace {

// A price of `count` × item `item_id` for each try.
ScoutDraws::Price Each(const Dict& row, std::string_view item_id, std::string_view count,
                       int64_t tries) {
  return {NumberOf(row, item_id).value_or(0), NumberOf(row, count).value_or(0) * tries};
}

}  // namespace

Dict ScoutDraws::Scout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_masters.scouts, "scout_id", TextOf(fields, "scout_id"));
  if (!row) return Refused(NO_SCOUT_CODE, "That scout is not offered.");
  const int64_t tries = Tries(fields);
  const bool first_run = row->Contains("first_need_item_id") &&
                         NumberOf(fields, "use_item_id") == NumberOf(*row, "first_need_item_id");
  return DrawFor(fields, *row, NumberOf(*row, "scout_id").value_or(0),
                 first_run ? Each(*row, "first_need_item_id", "first_need_num", tries)
                           : Each(*row, "need_item_id", "need_num", tries),
                 kNormalType);
}

Dict ScoutDraws::BoxScout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_masters.boxes, "set_id", TextOf(fields, "scout_id"));
  if (!row) return Refused(NO_SCOUT_CODE, "That box is not offered.");
  const int64_t tries = Tries(fields);
  const bool second = NumberOf(fields, "item_id") == NumberOf(*row, "need_item2_id") &&
                      NumberOf(*row, "need_item2_id") != -1;
  return DrawFor(fields, *row, NumberOf(*row, "set_id").value_or(0),
                 second ? Each(*row, "need_item2_id", "need_num2", tries)
                        : Each(*row, "need_item_id", "need_num", tries),
                 kBoxType);
}

Dict ScoutDraws::DrawFor(const Dict& fields, const Dict& row, int64_t scout_id, Price paid,
                         int32_t type) {
  const int64_t set_id = NumberOf(row, "set_id").value_or(0);
  const bool is_discount = IsSet(fields, "is_discount");
  Price price;
  if (is_discount) {
    const auto discount = DiscountPrice(set_id);
    if (!discount) return Refused(NO_SCOUT_CODE, "Today's discount has been used.");
    price = *discount;
  } else if (!IsSet(fields, "is_free")) {
    price = paid;
  }
  const int32_t draws = static_cast<int32_t>(NumberOf(row, "num").value_or(1) * Tries(fields));
  Dict answer = Draw(price, draws, std::nullopt, static_cast<int32_t>(scout_id), type,
                     TextOf(row, "name"), nullptr);
  if (TextOf(answer, "res_code") != "0") return answer;
  _set_draws[set_id] += Tries(fields);
  if (is_discount) _discount_days.emplace_back(set_id, LoginBonusDay::DayStart(_clock()));
  return answer;
}

Dict ScoutDraws::ScoutList(const Dict& canned) const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> lines = Split(TextOf(canned, "response_str"), '\n');
  // Line 0 the format, 1 the sets' states (blocks of records of "$" fields, the normal sets'
  // first: set, draws, open), 6 the discounts used.
  constexpr size_t kStates = 1, kDiscounts = 6;
  if (lines.empty() || lines[0] != "2") return canned;
  lines.resize(std::max(lines.size(), kDiscounts + 1));
  std::vector<std::string> blocks = Split(lines[kStates], '\t');
  std::vector<std::string> normal = Split(blocks[0], '\r');
  std::map<int64_t, int64_t> unlisted = _set_draws;
  for (std::string& record : normal) {
    std::vector<std::string> fields = Split(record, '$');
    const auto set = fields.size() > 1 ? NumberText::ParseInt64(fields[0]) : std::nullopt;
    const auto it = set ? unlisted.find(*set) : unlisted.end();
    if (it == unlisted.end()) continue;
    fields[1] = std::to_string(NumberText::ParseInt64(fields[1]).value_or(0) + it->second);
    record = Join(fields, '$');
    unlisted.erase(it);
  }
  for (const auto& [set, draws] : unlisted) {
    // A box's draws are its own records' (remaining items), not counted here.
    if (FindRow(_masters.scouts, "set_id", std::to_string(set)))
      normal.push_back(std::to_string(set) + "$" + std::to_string(draws) + "$1");
  }
  blocks[0] = Join(normal, '\r');
  lines[kStates] = Join(blocks, '\t');
  std::vector<std::string> uses;
  const int64_t today = LoginBonusDay::DayStart(_clock());
  for (const auto& [set, day] : _discount_days) {
    const Dict* row = FindRow(_masters.discounts, "set_id", std::to_string(set));
    if (!row || day != today) continue;
    uses.push_back(TextOf(*row, "discount_id") + "\r1\r" + TimeText(_clock()));
  }
  lines[kDiscounts] = Join(uses, '\t');
  Dict answer = canned;
  answer.Set("response_str", Join(lines, '\n'));
  return answer;
}

Dict ScoutDraws::HostedScout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_masters.hosted, "set_id", TextOf(fields, "set_id"));
  if (!row) return Refused(NO_SCOUT_CODE, "That scout is not offered.");
  const int64_t limit = NumberOf(*row, "limit_count").value_or(0);
  if (limit > 0 && _hosted_count >= limit) {
    return Dict{
        {"res_code", 0}, {"error", 1}, {"error_message", "No draws are left in this scout."}};
  }
  const Price price{NumberOf(*row, "need_item_id").value_or(0),
                    NumberOf(*row, "price").value_or(0)};
  std::vector<Drawn> drawn;
  Dict answer = Draw(price, 1, std::nullopt, static_cast<int32_t>(*NumberOf(*row, "set_id")),
                     kHostedType, "Heroine scout", &drawn);
  if (TextOf(answer, "res_code") != "0" || drawn.empty()) return answer;
  ++_hosted_count;
  const Drawn& heroine = drawn.front();
  answer.Set("error", 0);
  answer.Set("count", _hosted_count);
  answer.Set("result", heroine.is_new                                 ? kHostedNew
                       : heroine.rarity_after > heroine.rarity_before ? kHostedRarityUp
                                                                      : kHostedRankUp);
  answer.Set("serif", heroine.is_new ? "Nice to meet you, coach!"
                                     : "You came for me again? Let's train hard!");
  answer.Set("get_chara_list", std::to_string(int64_t{heroine.chara_id} * 10000));
  return answer;
}

Dict ScoutDraws::FirstScout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto chara_id = NumberOf(fields, "chara_id");
  if (!chara_id || std::find(_masters.heroines.begin(), _masters.heroines.end(), *chara_id) ==
                       _masters.heroines.end())
    return Refused(NO_SCOUT_CODE, "That heroine is not offered.");
  return Draw(Price{}, 1, static_cast<int32_t>(*chara_id),
              static_cast<int32_t>(NumberOf(fields, "scout_id").value_or(0)), kFirstType,
              "First scout", nullptr);
}

Dict ScoutDraws::Draw(const Price& price, int32_t draws, std::optional<int32_t> chosen,
                      int32_t scout_id, int32_t type, const std::string& name,
                      std::vector<Drawn>* drawn_out) {
  if (_masters.heroines.empty() || !_cards || draws < 1)
    return Refused(NO_SCOUT_CODE, "The scout has no heroines to draw.");
  std::optional<Dict> keys = Dict{};
  if (_account && price.count > 0) keys = _account->TakePrice(price.item_id, price.count);
  if (!keys) return Refused(SHORT_CODE, "You do not hold enough to pay for the scout.");
  const int64_t now = _clock();
  const size_t pool = _masters.heroines.size();
  std::vector<Drawn> drawn;
  Dict cards;
  std::string list;
  for (int32_t i = 0; i < draws; ++i) {
    const int64_t n = _draw_count++;
    Drawn heroine;
    heroine.chara_id =
        chosen ? *chosen : _masters.heroines[static_cast<size_t>((n * kDrawStride) % pool)];
    heroine.is_lucky = (n + 1) % LUCKY_EVERY == 0;
    const auto gain =
        _cards->GiveHeroine(heroine.chara_id, 0, 0, heroine.is_lucky ? LUCKY_RARITY : NEW_RARITY,
                            heroine.is_lucky ? 2 * RANK_POINTS : RANK_POINTS, now);
    if (!gain) continue;
    heroine.man_id = gain->man_id;
    heroine.is_new = gain->is_new;
    heroine.rarity_before = gain->rarity_before;
    heroine.rarity_after = gain->rarity_after;
    for (const auto& [key, entry] : gain->entry) cards.Set(key, entry);
    if (!list.empty()) list += ",";
    list += "{\"type\":\"1\"," + Entry("id", heroine.chara_id) +
            ",\"pose\":\"0\",\"costume\":\"0\"," + "\"num\":\"1\"," +
            Entry("man_id", heroine.man_id) + "," + Entry("new", heroine.is_new) + "," +
            Entry("atari", heroine.is_lucky) + ",\"drop\":\"0\"}";
    drawn.push_back(heroine);
  }
  if (!drawn.empty()) {
    // The log names each heroine drawn with the rarity she was drawn at.
    std::string objects;
    for (const Drawn& heroine : drawn) {
      if (!objects.empty()) objects += "|";
      objects += "1," + std::to_string(heroine.chara_id) + "," +
                 std::to_string(heroine.is_lucky ? LUCKY_RARITY : NEW_RARITY);
    }
    _log.insert(_log.begin(),
                std::to_string(scout_id) + "\r" + name + "\r" + objects + "\r" + TimeText(now));
  }
  Dict production;
  for (size_t i = 0; i < PRODUCTION_ENTRIES; ++i) {
    Dict entry{{"chara_id",
                std::to_string(i < drawn.size() ? drawn[i].chara_id
                                                : _masters.heroines[(i * 3 + _draw_count) % pool])},
               {"atari_flg", i < drawn.size() && drawn[i].is_lucky ? "1" : "0"},
               {"pose", "0"},
               {"costume", "0"}};
    if (i < drawn.size()) entry.Set("is_get", "1");
    production.Set(std::to_string(i), std::move(entry));
  }
  Dict answer = std::move(*keys);
  answer.Set("res_code", 0);
  answer.Set("scout_result_data", Dict{{"scout_id", scout_id},
                                       {"type", type},
                                       {"num", static_cast<int32_t>(drawn.size())},
                                       {"name", name},
                                       {"text", ""},
                                       {"get_data_str", "[" + list + "]"},
                                       {"omake_data_str", "[]"}});
  answer.Set("chara_data", std::move(cards));
  answer.Set("draw_chara_data", std::move(production));
  if (drawn_out) *drawn_out = std::move(drawn);
  return answer;
}

Dict ScoutDraws::ScoutLog(const Dict& canned) const {
  std::lock_guard lock(_mutex);
  // Lines: not read, the actions (tab-separated), the number of actions the log keeps.
  std::vector<std::string> lines = Split(TextOf(canned, "response_data"), '\n');
  lines.resize(std::max<size_t>(lines.size(), 3));
  std::vector<std::string> actions = _log;
  for (std::string& action : Split(lines[1], '\t')) {
    if (!action.empty()) actions.push_back(std::move(action));
  }
  if (const auto keeps = NumberText::ParseInt64(lines[2]);
      keeps && *keeps >= 0 && actions.size() > static_cast<size_t>(*keeps))
    actions.resize(static_cast<size_t>(*keeps));
  lines[1] = Join(actions, '\t');
  Dict answer = canned;
  answer.Set("response_data", Join(lines, '\n'));
  return answer;
}

std::shared_ptr<ScoutDraws> InstallScoutRoutes(const RouteKit& kit) {
  ScoutDraws::Masters masters;
  for (auto [name, rows] :
       {std::pair{"scout_data_m", &masters.scouts}, std::pair{"box_data_m", &masters.boxes},
        std::pair{"aokawa_data_m", &masters.hosted},
        std::pair{"gacha_discount_data_m", &masters.discounts}}) {
    auto read = kit.Master(name);
    if (!read) return nullptr;
    *rows = std::move(*read);
  }
  const auto heroines = kit.Master("chara_data_m");
  if (!heroines) return nullptr;
  for (const auto& [key, row] : *heroines) {
    const auto id = row.IsDict() ? NumberOf(row.AsDict(), "chara_id") : std::nullopt;
    if (id) masters.heroines.push_back(static_cast<int32_t>(*id));
  }
  auto draws = std::make_shared<ScoutDraws>(std::move(masters), kit.account, kit.cards);
  draws->SetClock(kit.clock);
  const auto route = [&](const char* path, Dict (ScoutDraws::*draw)(const Dict&)) {
    kit.Route(path, [draws, draw](const Dict& fields) { return ((*draws).*draw)(fields); });
  };
  const auto list = kit.Canned(ScoutDraws::LIST_ANSWER);
  if (!list) return nullptr;
  kit.Route(ScoutDraws::LIST_PATH,
            [draws, canned = *list](const Dict&) { return draws->ScoutList(canned); });
  const auto log = kit.Canned(ScoutDraws::LOG_ANSWER);
  if (!log) return nullptr;
  kit.Route(ScoutDraws::LOG_PATH,
            [draws, canned = *log](const Dict&) { return draws->ScoutLog(canned); });
  route(ScoutDraws::SCOUT_PATH, &ScoutDraws::Scout);
  route(ScoutDraws::BOX_PATH, &ScoutDraws::BoxScout);
  route(ScoutDraws::HOSTED_PATH, &ScoutDraws::HostedScout);
  route(ScoutDraws::FIRST_PATH, &ScoutDraws::FirstScout);
  return draws;
}

}  // namespace devserver
