// The stand-in's training of a kept card with the held menus.

#include "tools/devserver/routes/TrainingRoutes.h"

#include <httplib.h>

#include <algorithm>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// The index into this list is the slot of every four-value array here (base values, gains), so its
// order is also the order of the values in the answer.
constexpr const char* kParams[] = {"shoot", "dribble", "pass", "technic"};
// The rarities whose growth a heroine's base parameters count (the client's).
constexpr int64_t kFirstGrowthRarity = 2;
constexpr int64_t kTopGrowthRarity = 7;

// Writes the values in slot order: {10, 0, 5, 0} becomes "10,0,5,0".
std::string Joined(const std::array<int64_t, 4>& values) {
  std::vector<std::string> texts;
  for (const int64_t value : values) texts.push_back(std::to_string(value));
  return Join(texts, ',');
}

// Indexes copies of the rows by the number under `key`, so lookups do not depend on the source
// Dict. A row without a readable number is left out, and of two rows with the same number the
// later one stays.
std::map<int64_t, Dict> RowsBy(const Dict& rows, std::string_view key) {
  std::map<int64_t, Dict> by;
  for (const auto& [name, row] : rows) {
    const Dict& fields = DictOf(&row);
    if (const auto id = NumberOf(fields, key)) by[*id] = fields;
  }
  return by;
}

}  // namespace

Training::Training(const Dict& canned, Masters masters, std::shared_ptr<AccountStore> account,
                   std::shared_ptr<CharaStore> cards)
    : _canned(canned),
      _masters(std::move(masters)),
      _account(std::move(account)),
      _cards(std::move(cards)) {
  // The canned text is split by tabs: the first two fields become the fixed head, the third holds
  // the menus separated by '|'. Each menu is kept as its whole text under its first number, the
  // held id, so it can be sent back unchanged.
  std::vector<std::string> fields = Split(TextOf(canned, "training_data"), '\t');
  if (fields.size() > 2) {
    for (const std::string& entry : Split(fields[2], '|')) {
      if (const auto id = NumberText::ParseInt64(Split(entry, ',')[0])) _menus[*id] = entry;
    }
  }
  // Also pads a shorter text to two fields, so the head has one tab and TrainingData puts the
  // menus third.
  fields.resize(2);
  _head = Join(fields, '\t');
}

// Rebuilds the text from the menus still held, in ascending id order. It takes no lock itself:
// Data, Sell and Train call it while holding _mutex.
std::string Training::TrainingData() const {
  std::vector<std::string> entries;
  for (const auto& [id, entry] : _menus) entries.push_back(entry);
  return _head + "\t" + Join(entries, '|');
}

// Starts from the heroine's own values and adds the growth row of each rarity from 2 up to
// `rarity`, stopping at 7. Rarity 5 adds rows 2, 3, 4 and 5, rarity 1 adds none. A heroine the
// master lacks starts from zeros. It reads only the masters.
std::array<int64_t, 4> Training::BaseParams(int32_t chara_id, int32_t rarity) const {
  std::array<int64_t, 4> params{};
  const auto heroine = _masters.heroines.find(chara_id);
  for (size_t p = 0; p < params.size(); ++p) {
    if (heroine != _masters.heroines.end())
      params[p] = NumberOf(heroine->second, kParams[p]).value_or(0);
    for (const auto& [step, row] : _masters.rarities)
      if (step >= kFirstGrowthRarity && step <= std::min<int64_t>(rarity, kTopGrowthRarity))
        params[p] += NumberOf(row, std::string("add_") + kParams[p]).value_or(0);
  }
  return params;
}

Dict Training::Data() const {
  std::lock_guard lock(_mutex);
  Dict answer = _canned;
  answer.Set("training_data", TrainingData());
  return answer;
}

// Resolves the request's comma-separated held ids to rows of the menu master, all or nothing: one
// unreadable, unheld, repeated or unknown id refuses the whole list. The pointers lead into
// _masters.menus, not _menus, so they stay valid when the caller erases the used menus. Call it
// with _mutex held.
std::optional<std::vector<std::pair<int64_t, const Dict*>>> Training::HeldMenus(
    const Dict& fields) const {
  std::vector<std::pair<int64_t, const Dict*>> menus;
  for (const std::string& text : Split(TextOf(fields, "training"), ',')) {
    const auto id = NumberText::ParseInt64(text);
    const auto held = id ? _menus.find(*id) : _menus.end();
    // An unreadable id has already become end(), so the first test stops before the lambda reads
    // *id. The second test keeps one held menu from counting twice, as in "7,7".
    if (held == _menus.end() ||
        std::any_of(menus.begin(), menus.end(), [id](const auto& m) { return m.first == *id; }))
      return std::nullopt;
    // An entry's first number is the held id and its second the menu's id in the master, so two
    // held entries can share one master row.
    const std::vector<std::string> entry = Split(held->second, ',');
    const auto menu =
        _masters.menus.find(entry.size() > 1 ? NumberText::ParseInt64(entry[1]).value_or(-1) : -1);
    if (menu == _masters.menus.end()) return std::nullopt;
    menus.emplace_back(*id, &menu->second);
  }
  return menus;
}

// Checks the whole list before anything changes, so a refused sale removes no menu and gives no
// gold.
Dict Training::Sell(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto sold = HeldMenus(fields);
  if (!sold || sold->empty() || !_account)
    return Refused(REFUSED_CODE, "This training menu is not held.");
  int64_t gold = 0;
  // The prices are summed into a single gift: menus priced 300 and 500 give "3,0,800".
  for (const auto& [id, menu] : *sold) gold += NumberOf(*menu, "sale_price").value_or(0);
  for (const auto& [id, menu] : *sold) _menus.erase(id);
  _account->Give("3,0," + std::to_string(gold));
  // Taken after Give, so the keys are read from the account once the gold has been added.
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  answer.Set("training_data", TrainingData());
  return answer;
}

// Sums the menus' gains and games, has the card store apply them to the card, then uses the menus
// up. The lock is held throughout, so two requests cannot spend the same menu.
Dict Training::Train(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto man_id = NumberOf(fields, "man_id");
  const bool sure = NumberOf(fields, "token_flg").value_or(0) == 1;
  const auto used = HeldMenus(fields);
  if (!used) return Refused(REFUSED_CODE, "This training menu is not held.");
  std::array<int64_t, 4> gains{};
  int64_t games = 0;
  for (const auto& [id, menu] : *used) {
    for (size_t p = 0; p < gains.size(); ++p) gains[p] += NumberOf(*menu, kParams[p]).value_or(0);
    games += NumberOf(*menu, "league_game_num").value_or(0);
  }
  // Comes before the price is taken, so a request for a card the account lacks costs no hearts.
  if (!man_id || !_cards || !_account || !_cards->Card(static_cast<int32_t>(*man_id), 0))
    return Refused(REFUSED_CODE, "This player cannot be trained.");
  // Without `token_flg` 1 the && stops before TakePrice and no hearts are spent.
  if (sure && !_account->TakePrice(AccountStore::kHeartsItem, SURE_SUCCESS_HEARTS))
    return Refused(SHORT_CODE, "Not enough Nova Hearts for a sure success.");
  // The store gets BaseParams as a callback because the heroine and rarity masters are held here.
  // It runs under _mutex, so BaseParams must not lock it again.
  const auto trained = _cards->Train(
      static_cast<int32_t>(*man_id),
      [this](int32_t chara_id, int32_t rarity) { return BaseParams(chara_id, rarity); }, gains,
      games);
  if (!trained) return Refused(REFUSED_CODE, "This player cannot be trained.");
  // Menus are erased only once the store has trained the card, so a refusal above leaves them
  // held.
  for (const auto& [id, menu] : *used) _menus.erase(id);
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  // The outcome is SUCCESS with or without hearts; only the flag after it differs. The values
  // before and the gains come from the store's result, while the last number is the sum of the
  // menus' games.
  answer.Set("training_result",
             "0\t" + std::to_string(SUCCESS) + "\t" + (sure ? "1" : "0") + "\t-1\t" +
                 Joined(trained->before) + "\t" + Joined(trained->gains) + "\t" +
                 std::to_string(trained->games_before) + "\t" + std::to_string(games));
  answer.Set("training_data", TrainingData());
  answer.Set("req_update_chara", 1);
  answer.Set("user_chara", trained->changed);
  return answer;
}

// All four reads come before the first route is added, so a failed one returns null with no
// training path routed.
std::shared_ptr<Training> InstallTrainingRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(Training::DATA_ANSWER);
  if (!canned) return nullptr;
  const auto menus = kit.Master("training_menu_data_m");
  if (!menus) return nullptr;
  const auto heroines = kit.Master("chara_data_m");
  if (!heroines) return nullptr;
  const auto rarities = kit.Master("chara_grow_rarity_data_m");
  if (!rarities) return nullptr;
  Training::Masters masters{RowsBy(*menus, "menu"), RowsBy(*heroines, "chara_id"),
                            RowsBy(*rarities, "rarity")};
  // The three handlers share this one object and keep it alive, so a sale or training shows in the
  // next data answer.
  auto training = std::make_shared<Training>(*canned, std::move(masters), kit.account, kit.cards);
  kit.Route(Training::DATA_PATH, [training](const Dict&) { return training->Data(); });
  kit.Route(Training::SELL_PATH, [training](const Dict& fields) { return training->Sell(fields); });
  kit.Route(Training::TRAIN_PATH,
            [training](const Dict& fields) { return training->Train(fields); });
  return training;
}

}  // namespace devserver
