// The league match's tables, read once from the data folder.

#include "tools/devserver/league/LeagueTables.h"

#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Scans the rows in order and returns the first where both numbers match. A row lacking either
// field cannot match, since an absent number does not equal a value. The pointer leads into `rows`
// and lives no longer than it.
const Dict* FindRow2(const Dict& rows, std::string_view key1, int32_t value1, std::string_view key2,
                     int32_t value2) {
  for (const auto& [row_key, row] : rows) {
    const Dict* record = row.TryGetDict();
    if (record && NumberOf(*record, key1) == value1 && NumberOf(*record, key2) == value2)
      return record;
  }
  return nullptr;
}

// Every owner summary of a block (an object of summaries) into `owners`, by user id.
void AddOwners(const Value* block, std::map<int32_t, Dict>& owners) {
  for (const auto& [key, owner] : DictOf(block)) {
    const Dict* record = owner.TryGetDict();
    const auto id = record ? NumberOf(*record, "owner_user_id") : std::nullopt;
    // emplace keeps the summary already stored, so when a user appears in several answers the
    // first one read wins.
    if (id) owners.emplace(static_cast<int32_t>(*id), *record);
  }
}

}  // namespace

// Fills the tables in three passes: masters, whole canned answers, then the opponents gathered
// from the matching answers. The first read that fails ends it with none, so a caller does not get
// half-filled tables.
std::optional<LeagueTables> LeagueTables::Read(const std::string& data_dir,
                                               const std::string& response_password,
                                               std::string* error) {
  LeagueTables tables;
  // Each name is paired with the member that receives its rows, so a further master needs only
  // another pair here.
  for (auto [name, rows] :
       {std::pair{LEAGUE_MASTER, &tables.leagues}, std::pair{DIVISION_MASTER, &tables.divisions},
        std::pair{LEAGUE_REWARD_MASTER, &tables.league_rewards},
        std::pair{EXHIBITION_MASTER, &tables.exhibitions},
        std::pair{EXHIBITION_REWARD_MASTER, &tables.exhibition_rewards},
        std::pair{HEROINE_MASTER, &tables.card_masters.heroines},
        std::pair{RARITY_MASTER, &tables.card_masters.rarities},
        std::pair{APPEARANCE_MASTER, &tables.card_masters.appearances},
        std::pair{PASSIVE_SKILL_MASTER, &tables.card_masters.passive_skills}}) {
    auto read = ReadServedMaster(data_dir, name, response_password, error);
    if (!read) return std::nullopt;
    *rows = std::move(*read);
  }
  for (auto [path, answer] : {std::pair{RENTAL_ANSWER, &tables.rental_offer},
                              std::pair{LEAGUE_DATA_ANSWER, &tables.league_data},
                              std::pair{EXHIBITION_DATA_ANSWER, &tables.exhibition_data},
                              std::pair{RESULT_SEED_ANSWER, &tables.result_seed}}) {
    auto read = ReadCannedAnswer(data_dir, path, response_password, error);
    if (!read) return std::nullopt;
    *answer = std::move(*read);
  }
  // The order matters for opponents named more than once: the league matching answer comes before
  // the two exhibition answers, and its summary is the one kept.
  for (const char* path :
       {LEAGUE_MATCHING_ANSWER, EXHIBITION_MATCHING_ANSWER, EXHIBITION_TARGET_ANSWER}) {
    auto read = ReadCannedAnswer(data_dir, path, response_password, error);
    if (!read) return std::nullopt;
    AddOwners(read->Find("target_user_data_ary"), tables.opponents);
    for (const char* single : {"enemy_user_data", "target_user_data"}) {
      if (const Value* owner = read->Find(single)) {
        // These fields hold one summary rather than a block of them, so it is wrapped as a block
        // with the single key "0" to go through AddOwners.
        const Value block(Dict{{"0", *owner}});
        AddOwners(&block, tables.opponents);
      }
    }
  }
  return tables;
}

// Both fields must agree: a league with "event_flg" 0 or missing has no event even if it names an
// id, and an id below 1 counts as none.
std::optional<int64_t> LeagueTables::EventOf(int32_t league_id) const {
  const Dict* row = FindRow(leagues, "league_id", std::to_string(league_id));
  if (!row || NumberOf(*row, "event_flg").value_or(0) == 0) return std::nullopt;
  const auto event_id = NumberOf(*row, "event_id");
  if (!event_id || *event_id < 1) return std::nullopt;
  return event_id;
}

// The pointers returned by this and the lookups below lead into the tables' own members, so the
// tables must outlive them.
const Dict* LeagueTables::Division(int32_t league_id, int32_t division_id) const {
  return FindRow2(divisions, "league_id", league_id, "division_id", division_id);
}

const Dict* LeagueTables::LeagueReward(int32_t league_id, int32_t division_id) const {
  return FindRow2(league_rewards, "league_id", league_id, "division_id", division_id);
}

const Dict* LeagueTables::Exhibition(int32_t exhibition_id) const {
  return FindRow(exhibitions, "exhibition_id", std::to_string(exhibition_id));
}

const Dict* LeagueTables::ExhibitionReward(int32_t exhibition_id) const {
  return FindRow(exhibition_rewards, "exhibition_id", std::to_string(exhibition_id));
}

const Dict* LeagueTables::Opponent(int32_t user_id) const {
  const auto found = opponents.find(user_id);
  return found == opponents.end() ? nullptr : &found->second;
}

// Searches the rental offer, not the opponents map, so a lender need not be among the announced
// opponents.
const Dict* LeagueTables::Lender(int32_t user_id) const {
  const Value* owners = rental_offer.Find("rental_user_data_ary");
  return owners && owners->IsDict()
             ? FindRow(owners->AsDict(), "owner_user_id", std::to_string(user_id))
             : nullptr;
}

const Dict* LeagueTables::RentalCard(int32_t user_id, int32_t man_id) const {
  const Value* cards = rental_offer.Find("rental_chara_data_ary");
  // The card text begins with the owner's id and the card's id. The closing comma keeps ids apart:
  // "12,3," does not match a card starting "12,34,".
  const std::string head = std::to_string(user_id) + "," + std::to_string(man_id) + ",";
  for (const auto& [key, card] : DictOf(cards)) {
    const Dict* entry = card.TryGetDict();
    if (entry && TextOf(*entry, "n").starts_with(head)) return entry;
  }
  return nullptr;
}

}  // namespace devserver
