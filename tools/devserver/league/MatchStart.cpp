// The start answer's cards and opponent, and the start request's rental player.

#include "tools/devserver/league/MatchStart.h"

#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Owner kinds of a deck slot that hold a rental player (a user's and a club's).
constexpr int64_t kRentalUser = 1;
constexpr int64_t kRentalNpc = 3;

}  // namespace

std::optional<StartCard> ReadStartCard(std::string_view record) {
  const std::vector<std::string> items = Split(record, ',');
  constexpr size_t kTechnic = 13;
  if (items.size() <= kTechnic) return std::nullopt;
  std::vector<int64_t> numbers;
  for (size_t i = 0; i <= kTechnic; ++i) {
    const auto number = NumberText::ParseInt64(items[i]);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  StartCard card;
  card.owner_id = static_cast<int32_t>(numbers[0]);
  card.man_id = static_cast<int32_t>(numbers[1]);
  card.chara_id = static_cast<int32_t>(numbers[2]);
  card.rarity = static_cast<int32_t>(numbers[4]);
  card.level = static_cast<int32_t>(numbers[5]);
  card.exp = numbers[6];
  card.pose = static_cast<int32_t>(numbers[7]);
  card.costume = static_cast<int32_t>(numbers[8]);
  card.battle_point = numbers[10] + numbers[11] + numbers[12] + numbers[13];
  return card;
}

std::vector<StartCard> StartCards(const Dict& start, const char* key) {
  std::vector<StartCard> cards;
  const Value* block = start.Find(key);
  for (const auto& [index, card] : DictOf(block)) {
    const auto read = card.IsDict() ? ReadStartCard(TextOf(card.AsDict(), "n")) : std::nullopt;
    if (read) cards.push_back(*read);
  }
  return cards;
}

std::set<std::string> OwnerIds(const Dict& start) {
  std::set<std::string> owners;
  for (const StartCard& card : StartCards(start, kOwnCards))
    owners.insert(std::to_string(card.owner_id));
  return owners;
}

Dict StartOpponent(const Dict& start) {
  const std::vector<StartCard> cards = StartCards(start, kOpponentCards);
  const Value* data = start.Find("league_game_data");
  Dict opponent{
      {"owner_user_id", cards.empty() ? 0 : cards.front().owner_id},
      {"owner_type", 0},
      {"owner_lv", 1},
      {"owner_name", ""},
      {"owner_team_name",
       data && data->IsDict() ? TextOf(data->AsDict(), "target_team_name") : std::string()}};
  if (!cards.empty()) {
    opponent.Set("captain_chara_id", cards.front().chara_id);
    opponent.Set("captain_chara_pose", cards.front().pose);
    opponent.Set("captain_chara_costume", cards.front().costume);
  }
  return opponent;
}

std::optional<std::pair<int32_t, int32_t>> RentalNode(std::string_view deck_json) {
  const auto deck = Json::Parse(deck_json);
  const Value* slots = deck && deck->IsDict() ? deck->AsDict().Find("node_list") : nullptr;
  std::vector<const Value*> entries;
  if (const List* list = slots ? slots->TryGetList() : nullptr) {
    for (const Value& slot : *list) entries.push_back(&slot);
  } else if (const Dict* keyed = slots ? slots->TryGetDict() : nullptr) {
    for (const auto& [key, slot] : *keyed) entries.push_back(&slot);
  }
  for (const Value* slot : entries) {
    const Dict* node = slot->TryGetDict();
    const auto kind = node ? NumberOf(*node, "owner_id_type") : std::nullopt;
    if (kind != kRentalUser && kind != kRentalNpc) continue;
    const auto owner = NumberOf(*node, "owner_user_id");
    const auto man = NumberOf(*node, "chara_man_id");
    if (owner && man) return std::pair{static_cast<int32_t>(*owner), static_cast<int32_t>(*man)};
  }
  return std::nullopt;
}

}  // namespace devserver
