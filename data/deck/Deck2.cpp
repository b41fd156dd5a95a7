/*
 * Turns saved line-up records into decks held in a table by deck id, and completes that table.
 * SetDeckData builds a DeckData per record, which reads either a compact comma-joined text or a
 * keyed dictionary, and stores it only when it read without failure. FillMissingDecks then copies
 * deck 1 into the gaps up to MAX_DECK_NUM. That limit is process-wide state, so
 * ApplyInstallDeckNum has to run before the filling for version-6 mode to get decks 7 and 8.
 */
#include "data/deck/Deck2.h"

#include <string>

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/record/NumberText.h"
#include "net/codec/ResStrParser.h"

namespace Deck2 {

namespace {

constexpr int32_t kDefaultDeckNum = 6;
constexpr int32_t kVer6DeckNum = 8;

// Handing out a reference lets the install step and the reset write the same variable that
// MAX_DECK_NUM reads.
int32_t& DeckNum() {
  static int32_t deck_num = kDefaultDeckNum;
  return deck_num;
}

std::vector<int32_t> ReadItems(ResStrParser& items, int32_t count) {
  std::vector<int32_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) values.push_back(items.GetValInc<int32_t>());
  return values;
}

// The card ids of a list member: an object (or array) whose values are the ids, in order.
std::vector<int32_t> ReadIdList(const Dict& record, std::string_view key, ReadStatus& status) {
  std::vector<int32_t> ids;
  const Value* list = record.Find(key);
  // A bad id is recorded and the loop goes on, so the returned list can be shorter than the
  // record's; check the status before using it.
  const auto read = [&](const Value& id) {
    if (auto parsed = NumberText::ParseInt32(id.ToText())) {
      ids.push_back(*parsed);
    } else {
      status.Fail("key \"" + std::string(key) + "\": \"" + id.ToText() + "\" is not a card id");
    }
  };
  if (const Dict* object = list ? list->TryGetDict() : nullptr) {
    for (const auto& [index, id] : *object) read(id);
  } else if (const List* array = list ? list->TryGetList() : nullptr) {
    for (const Value& id : *array) read(id);
  } else {
    status.Fail("key \"" + std::string(key) + "\" is missing or not a list");
  }
  return ids;
}

}  // namespace

int32_t MAX_DECK_NUM() {
  return DeckNum();
}

void ApplyInstallDeckNum() {
  if (CommonConfig::IS_VER6_MODE) DeckNum() = kVer6DeckNum;
}

void ResetMaxDeckNum() {
  DeckNum() = kDefaultDeckNum;
}

DeckData::DeckData(const Dict& record, ReadStatus& status) {
  if (const Value* compact = record.Find("_")) {
    ResStrParser items;
    items.SetSeparator(',');
    items.ImportString(compact->ToText());
    // Items are taken strictly in sequence: 0 is the deck id, 1 to 11 the members, 12 to 18 the
    // bench, 19 the open flag, 20 the formation. Swapping two reads would misplace values without
    // any error.
    _deck_id = items.GetValInc<int32_t>();
    _member_list = ReadItems(items, MEMBER_NUM);
    _bench_list = ReadItems(items, BENCH_NUM);
    _open_flg = items.GetValInc<int32_t>();
    _formation_id = items.GetValInc<int32_t>();
    if (!items.status()) status.Fail("deck record: " + items.status().error());
  } else {
    namespace Read = GameLib::MasterRowRead;
    _deck_id = Read::ParsedInt(record, "deck_id", std::nullopt, status);
    _member_list = ReadIdList(record, "member_list", status);
    _bench_list = ReadIdList(record, "bench_list", status);
    _formation_id = Read::ParsedInt(record, "formation_id", std::nullopt, status);
    _open_flg = Read::ParsedInt(record, "open_flg", std::nullopt, status);
  }
  _selectMemberIndex = -1;
  _isBench = false;
}

std::vector<int32_t> DeckData::CreateAllMemberCharaManIdList() const {
  std::vector<int32_t> ids;
  // An absent list adds nothing. In a full deck, indexes 0 to 10 are the line-up and 11 to 17 the
  // bench.
  if (_member_list) ids.insert(ids.end(), _member_list->begin(), _member_list->end());
  if (_bench_list) ids.insert(ids.end(), _bench_list->begin(), _bench_list->end());
  return ids;
}

std::vector<std::shared_ptr<StdChara::CharaDataEx>> DeckData::CreateCharaDataExAllList(
    const CardLookup& get_chara_data) const {
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
  for (int32_t man_id : CreateAllMemberCharaManIdList()) cards.push_back(get_chara_data(man_id));
  return cards;
}

ReadStatus SetDeckData(DeckTable& table, const Dict& decks) {
  return GameLib::ForEachMasterRow(decks, [&table](const Dict& record, ReadStatus& status) {
    DeckData deck(record, status);
    const int32_t deck_id = deck._deck_id;
    if (status) table.insert_or_assign(deck_id, std::move(deck));
  });
}

bool FillMissingDecks(DeckTable& table) {
  const auto first = table.find(1);
  if (first == table.end()) {
    engine::LogError("Deck2: no deck 1 to fill the missing decks from");
    return false;
  }
  // Adding to a std::map leaves the iterator to deck 1 valid. With decks 1 and 3 present and a
  // limit of 6, this adds 2, 4, 5 and 6.
  for (int32_t deck_id = 2; deck_id <= MAX_DECK_NUM(); ++deck_id) {
    if (table.contains(deck_id)) continue;
    DeckData clone = first->second.Clone();
    clone._deck_id = deck_id;
    table.emplace(deck_id, std::move(clone));
  }
  return true;
}

}  // namespace Deck2
