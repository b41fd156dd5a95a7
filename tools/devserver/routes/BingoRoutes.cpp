// The stand-in's bingo cards: what was cleared is news once, and paid as it is told.

#include "tools/devserver/routes/BingoRoutes.h"

#include <cstdio>

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Every "clear_state" of news below `record` becomes cleared before.
void TellOnce(Dict& record) {
  // Walks by index because the values are replaced in place. Nested records are followed to any
  // depth, so cells, lines and whatever else carries the key are all covered; states other than 1
  // stay as they are.
  for (std::size_t i = 0; i < record.size(); ++i) {
    Value& value = record.ValueAt(i);
    if (Dict* inner = value.TryGetDict()) {
      TellOnce(*inner);
    } else if (record.EntryAt(i).first == "clear_state" &&
               NumberOf(record, "clear_state") == Bingo::NEWLY_CLEARED) {
      value = Value(Bingo::CLEARED);
    }
  }
}

// A missing or unreadable state is an empty optional, which never equals 1, so it is no news.
bool IsNews(const Value& progress) {
  const Dict* record = progress.TryGetDict();
  return record && NumberOf(*record, "clear_state") == Bingo::NEWLY_CLEARED;
}

// Counts both 1 and 2. An empty optional compares below every number, so a missing state is not
// cleared.
bool IsCleared(const Value& progress) {
  const Dict* record = progress.TryGetDict();
  return record && NumberOf(*record, "clear_state") >= Bingo::NEWLY_CLEARED;
}

const Dict* Inner(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  return value ? value->TryGetDict() : nullptr;
}

}  // namespace

Bingo::Bingo(Dict canned, std::shared_ptr<AccountStore> account, Rewards rewards)
    : _cards(std::move(canned)), _account(std::move(account)), _rewards(std::move(rewards)) {}

Dict Bingo::Data() {
  // Held through paying and marking, so two visits at once cannot both find the same news and pay
  // it twice.
  std::lock_guard lock(_mutex);
  // The answer is copied before TellOnce runs: the client still sees state 1 while the kept cards
  // move on to 2.
  Dict answer = _cards;
  if (const Dict* periods = Inner(_cards, "user_bingo_data_dic")) {
    for (const auto& [period, cards] : *periods) {
      const Dict* of_period = cards.TryGetDict();
      if (!of_period) continue;
      for (const auto& [card, progress] : *of_period) {
        if (const Dict* record = progress.TryGetDict()) PayNews(period, card, *record);
      }
    }
  }
  TellOnce(_cards);
  // Read after the payments, so the answer shows what the account holds with the new rewards in
  // it.
  if (_account) {
    for (const auto& [key, value] : _account->SystemKeys()) answer.Set(key, value);
  }
  return answer;
}

void Bingo::PayNews(std::string_view period, std::string_view card, const Dict& progress) {
  // With eight cells at 2 and one at 1, `cleared` is 9 and `news` is true, so the card pays. On
  // the next visit all nine are at 2, `news` is false and nothing is paid again.
  int cleared = 0;
  bool news = false;
  if (const Dict* cells = Inner(progress, "unit_data_ary")) {
    for (const auto& [id, cell] : *cells) {
      if (IsNews(cell)) Pay(_rewards.cells, period, card, "unit_id", id);
      cleared += IsCleared(cell);
      news = news || IsNews(cell);
    }
  }
  if (const Dict* lines = Inner(progress, "line_data_ary")) {
    for (const auto& [id, line] : *lines) {
      if (IsNews(line)) Pay(_rewards.lines, period, card, "line_id", id);
    }
  }
  // The card is complete with its ninth cleared cell: news (and paid) on the visit that tells it.
  if (cleared >= CARD_CELLS && news) Pay(_rewards.cards, period, card, "", "");
}

// Pays the first row that matches period, card and id, then stops, even if that row has no reward.
// An empty `id_key` skips the id test, which is how a whole card is looked up.
void Bingo::Pay(const Dict& rows, std::string_view period, std::string_view card,
                std::string_view id_key, std::string_view id) {
  if (!_account) return;
  for (const auto& [key, value] : rows) {
    const Dict* row = value.TryGetDict();
    if (!row || TextOf(*row, "period_id") != period || TextOf(*row, "bingo_id") != card) continue;
    if (!id_key.empty() && TextOf(*row, id_key) != id) continue;
    const std::string reward = TextOf(*row, "reward_data");
    // A heroine or another kind the account cannot take stays unpaid, and says so.
    if (!reward.empty() && !_account->Give(reward))
      std::fprintf(stderr,
                   "pitch_devserver: bingo reward \"%s\" not paid: not a kind the account holds\n",
                   reward.c_str());
    return;
  }
}

std::shared_ptr<Bingo> InstallBingoRoutes(const RouteKit& kit) {
  auto canned = kit.Canned(Bingo::DATA_ANSWER);
  if (!canned) return nullptr;
  auto cells = kit.Master("bingo_unit_data_m");
  auto lines = kit.Master("bingo_line_data_m");
  auto cards = kit.Master("bingo_data_m");
  // All three masters are needed: without one, its rewards could not be paid, so no route is set
  // up.
  if (!cells || !lines || !cards) return nullptr;
  auto bingo = std::make_shared<Bingo>(
      std::move(*canned), kit.account,
      Bingo::Rewards{std::move(*cells), std::move(*lines), std::move(*cards)});
  kit.Route(Bingo::DATA_PATH, [bingo](const Dict&) { return bingo->Data(); });
  return bingo;
}

}  // namespace devserver
