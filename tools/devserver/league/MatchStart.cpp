// The start answer's cards and opponent, the start request's deck and the user's side built
// from it.

#include "tools/devserver/league/MatchStart.h"

#include <algorithm>
#include <array>

#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/CardRecord.h"

namespace devserver {
namespace {

// The parameters a card shows: shoot, dribble, pass, technic and stamina.
constexpr size_t kShown = 5;
// The order is fixed: the index picks the matching item in each run of five gains, the first four
// names also build the masters' "add_" and "param_" field names, and a match record lists the
// values in this order from its item 10.
constexpr const char* kParamNames[kShown] = {"shoot", "dribble", "pass", "technic", "stamina"};
// The rarities whose growth counts towards a heroine's base parameters (the client's).
constexpr int64_t kFirstGrowthRarity = 2;
constexpr int64_t kTopGrowthRarity = 7;
// Items of the own record: the board's five gains, the ex-status levels and gains, the aptitude
// types.
constexpr size_t kBoardParams = 19;
constexpr size_t kAptitudes = 43;
constexpr size_t kExLevels = 44;
constexpr size_t kExGains = 49;

// An item that is not a number counts as 0, so a damaged item lowers a sum instead of failing the
// record. The index is not checked: StartRecord reads as far as item 53, so its caller has to pass
// at least 54 items.
int64_t ItemNumber(const std::vector<std::string>& items, size_t at) {
  return NumberText::ParseInt64(items[at]).value_or(0);
}

// Scans the rows and returns the first whose named fields all equal the given numbers, or nullptr.
// A field the row lacks never equals a number, so incomplete rows are passed over. The result
// points into `rows` and lives only as long as they do.
const Dict* RowWhere(const Dict& rows, std::initializer_list<std::pair<const char*, int64_t>> is) {
  for (const auto& [key, row] : rows) {
    const Dict* fields = row.TryGetDict();
    if (fields && std::all_of(is.begin(), is.end(), [fields](const auto& field) {
          return NumberOf(*fields, field.first) == field.second;
        }))
      return fields;
  }
  return nullptr;
}

// The passive bonuses of the card's learned skills ("record\tlearning\tskill" entries).
std::array<int64_t, 4> SkillBonus(const std::vector<std::string>& items, const Dict& skills) {
  std::array<int64_t, 4> bonus{};
  for (const std::string& entry : Split(items[card::kSkills], '|')) {
    const auto pieces = Split(entry, '\t');
    // The skill id is the third piece, so an entry of the pieces 1, 0 and 57 looks up skill 57.
    // Shorter entries, unreadable ids and negative ids add nothing.
    const auto skill = pieces.size() > 2 ? NumberText::ParseInt64(pieces[2]) : std::nullopt;
    const Dict* row = skill && *skill >= 0 ? RowWhere(skills, {{"skill_id", *skill}}) : nullptr;
    // Runs over the first four names only, "param_shoot" to "param_technic", so stamina takes no
    // skill bonus. A skill listed twice is added twice.
    for (size_t p = 0; row && p < bonus.size(); ++p)
      bonus[p] += NumberOf(*row, std::string("param_") + kParamNames[p]).value_or(0);
  }
  return bonus;
}

}  // namespace

// Items 0 to 13 all have to be numbers, even the captain flag (3) and the condition (9), which are
// not kept. Items after 13 are not looked at, so the longer records StartRecord writes can be read
// here too.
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
  // Items 10 to 13 are shoot, dribble, pass and technic; 300, 250, 280 and 270 give 1100. Stamina,
  // item 14, stays out of the sum.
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

// Several cards of one owner give one entry. The set orders the ids as text, so "10" comes before
// "9".
std::set<std::string> OwnerIds(const Dict& start) {
  std::set<std::string> owners;
  for (const StartCard& card : StartCards(start, kOwnCards))
    owners.insert(std::to_string(card.owner_id));
  return owners;
}

// The first readable card of the opponent's block supplies both the owner and the captain fields.
// Without such a card the owner is 0 and the captain fields are left out altogether; the team name
// does not depend on the cards.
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

// Tells a deck that does not read (nullopt) from one with no nodes (an empty vector). One node
// that lacks any of its three numbers rejects the whole deck, since dropping it would shift the
// later slots to other places.
std::optional<std::vector<DeckSlot>> DeckSlots(std::string_view deck_json) {
  const auto deck = Json::Parse(deck_json);
  const Value* nodes = deck && deck->IsDict() ? deck->AsDict().Find("node_list") : nullptr;
  // A JSON array, or an object keyed by place.
  std::vector<const Value*> entries;
  if (const List* list = nodes ? nodes->TryGetList() : nullptr) {
    for (const Value& node : *list) entries.push_back(&node);
  } else if (const Dict* keyed = nodes ? nodes->TryGetDict() : nullptr) {
    for (const auto& [key, node] : *keyed) entries.push_back(&node);
  } else {
    return std::nullopt;
  }
  std::vector<DeckSlot> slots;
  for (const Value* entry : entries) {
    const Dict* node = entry->TryGetDict();
    const auto man = node ? NumberOf(*node, "chara_man_id") : std::nullopt;
    const auto owner = node ? NumberOf(*node, "owner_user_id") : std::nullopt;
    const auto kind = node ? NumberOf(*node, "owner_id_type") : std::nullopt;
    if (!man || !owner || !kind) return std::nullopt;
    slots.push_back(
        {static_cast<int32_t>(*man), static_cast<int32_t>(*owner), static_cast<int32_t>(*kind)});
  }
  return slots;
}

// The starters have to be listed before the bench, because StartSide tells them apart by position
// alone.
std::vector<DeckSlot> KeptDeckSlots(const Dict& deck, int32_t user_id) {
  std::vector<DeckSlot> slots;
  for (const char* list : {"member_list", "bench_list"}) {
    for (const auto& [place, man] : DictOf(deck.Find(list))) {
      const auto id = NumberText::ParseInt64(man.ToText());
      // An id that does not read becomes -1, which IsEmpty() takes for an empty slot. The slot is
      // still added, so the ones after it keep their places.
      slots.push_back({static_cast<int32_t>(id.value_or(-1)), user_id, 0});
    }
  }
  return slots;
}

// Only the first filled rental slot counts. The pair holds the owner first and the card second,
// the reverse of the order in DeckSlot. A deck that does not read is treated like one without
// slots.
std::optional<std::pair<int32_t, int32_t>> RentalNode(std::string_view deck_json) {
  for (const DeckSlot& slot : DeckSlots(deck_json).value_or(std::vector<DeckSlot>{})) {
    if (slot.IsRental() && !slot.IsEmpty()) return std::pair{slot.owner_id, slot.man_id};
  }
  return std::nullopt;
}

// Works out the five shown parameters first, then lays out the record: ten leading items, the
// shown values, the caps, and items copied from the own record. ReadStartCard depends on the
// positions of the first fourteen. A master row that is not found adds 0 and does not stop the
// record.
std::string StartRecord(const std::vector<std::string>& items, const CardMasters& masters,
                        bool captain) {
  const int64_t chara_id = ItemNumber(items, card::kCharaId);
  const int64_t rarity = ItemNumber(items, card::kRarity);
  const Dict* heroine = RowWhere(masters.heroines, {{"chara_id", chara_id}});
  const Dict* costume =
      RowWhere(masters.appearances, {{"chara_id", chara_id},
                                     {"pose", ItemNumber(items, card::kPose)},
                                     {"costume", ItemNumber(items, card::kCostume)}});
  const std::array<int64_t, 4> skills = SkillBonus(items, masters.passive_skills);
  std::array<int64_t, kShown> shown{};
  for (size_t p = 0; p < kShown; ++p) {
    const std::string name = kParamNames[p];
    int64_t base = 0;
    if (p < 4) {
      base = heroine ? NumberOf(*heroine, name).value_or(0) : 0;
      // Growth adds up over the rarities: a card of rarity 4 gets the rows of 2, 3 and 4, one of
      // rarity 1 gets none, and one of rarity 9 stops at row 7.
      for (int64_t step = kFirstGrowthRarity; step <= std::min(rarity, kTopGrowthRarity); ++step) {
        const Dict* row = RowWhere(masters.rarities, {{"rarity", step}});
        base += row ? NumberOf(*row, "add_" + name).value_or(0) : 0;
      }
      // Only the base and the training bonus are held to the cap.
      base = std::min(ItemNumber(items, card::kMaxParams + p),
                      base + ItemNumber(items, card::kTrainingParams + p));
      base += skills[p];
    } else {
      // Stamina is taken from the own record as it stands, without growth, training, cap or
      // skills; the gains below still apply to it.
      base = ItemNumber(items, card::kBaseStamina);
    }
    shown[p] = base + ItemNumber(items, kBoardParams + p) + ItemNumber(items, kExGains + p) +
               (costume ? NumberOf(*costume, name).value_or(0) : 0);
  }
  std::vector<std::string> record = {
      items[card::kUserId],  items[card::kManId],    items[card::kCharaId], captain ? "1" : "0",
      items[card::kRarity],  items[card::kLevel],    items[card::kExp],     items[card::kPose],
      items[card::kCostume], items[card::kCondition]};
  for (const int64_t value : shown) record.push_back(std::to_string(value));
  for (size_t p = 0; p < card::kMaxParamCount; ++p) record.push_back(items[card::kMaxParams + p]);
  record.push_back(items[card::kAppearances]);
  record.push_back(items[card::kSkills]);
  record.push_back(items[kAptitudes]);
  // No share of the AI's skill use of its own.
  record.push_back("0");
  // The ex-status levels (44 to 48) and gains (49 to 53) lie side by side, so one loop copies all
  // ten.
  for (size_t at = kExLevels; at < kExGains + kShown; ++at) record.push_back(items[at]);
  return Join(record, ',');
}

// Walks the slots in order and fails on the first empty starter place or unknown card, so no
// partial side is ever returned. `error` may be null.
std::optional<Dict> StartSide(const std::vector<DeckSlot>& slots, const SlotRecord& record,
                              std::string* error) {
  Dict side;
  size_t bench = 0;
  for (size_t place = 0; place < slots.size(); ++place) {
    const DeckSlot& slot = slots[place];
    const bool is_starter = place < kMatchStarters;
    if (slot.IsEmpty()) {
      // An empty bench place is skipped before the count below, so it does not use up one of the
      // four. With places 12, 14, 15, 16 and 17 filled and 13 empty, the bench is 12, 14, 15 and
      // 16.
      if (!is_starter) continue;
      if (error) *error = "starter place " + std::to_string(place + 1) + " is empty";
      return std::nullopt;
    }
    if (!is_starter && bench++ >= kMatchBench) break;
    const std::optional<std::string> text = record(slot);
    if (!text) {
      if (error)
        *error = "the deck names card " + std::to_string(slot.man_id) + " of user " +
                 std::to_string(slot.owner_id) + ", which is not known";
      return std::nullopt;
    }
    // The key is the number of cards taken so far, which leaves no gap where a bench place was
    // empty.
    side.Set(std::to_string(side.size()), Dict{{"n", *text}});
  }
  // Catches a deck with fewer than eleven slots, whose missing places the loop never visits.
  if (side.size() < kMatchStarters) {
    if (error) *error = "the deck holds fewer than " + std::to_string(kMatchStarters) + " starters";
    return std::nullopt;
  }
  return side;
}

}  // namespace devserver
