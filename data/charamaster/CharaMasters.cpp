/*
 * Builds the character tables from master rows and answers lookups on them, with MasterTables
 * holding the published result between the two. A Set call parses each row into its own object,
 * stores it under its key if the status is good, and hands the table over under a fixed name.
 * Lookups fetch the table by that name and return shared pointers to its rows. The rarity growth
 * rows take another path: they become a CharaUtil, which precomputes its sums when constructed.
 */
#include "data/charamaster/CharaMasters.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "data/master/MasterTableRead.h"
#include "data/master/MasterTables.h"

namespace {

using GameLib::MasterBuild;
using GameLib::MasterTables;

template <class Row, class Key = int32_t>
using RowMap = std::unordered_map<Key, std::shared_ptr<const Row>>;

using CharaTable = RowMap<CharaDataM>;
// Keyed by "{chara id}/{appearance key}".
using AppearanceTable = RowMap<CharaAppearanceDataM, std::string>;
using ProperTable = RowMap<ProperPositionType>;
// The first row of each heroine and rarity, keyed by chara id (high half) and rarity.
using FragmentTable = RowMap<CharaFragmentRarityDataM, int64_t>;

// Each name belongs to one table type. Build and Find must use the same alias with it, or the
// lookup would ask for a different type than was published.
constexpr const char* kCharaTable = "CharaDataM";
constexpr const char* kAppearanceTable = "CharaAppearanceDataM";
constexpr const char* kGrowTable = "GrowData";
constexpr const char* kFragmentTable = "CharaFragmentRarityDataM";
constexpr const char* kProperTable = "ProperPositionType";
constexpr const char* kCharaUtil = "CharaUtil";

// The slash separates the two parts, so different pairs of id and appearance cannot run together
// into the same text.
std::string AppearanceKey(int32_t chara_id, std::string_view appearance) {
  return std::to_string(chara_id) + "/" + std::string(appearance);
}

// Packs both numbers into one key without overlap. Going through uint32_t keeps a negative rarity
// from spreading its sign bits over the heroine's half. Heroine 3001 at rarity 8 gives 3001 * 2^32
// + 8 = 12889196855304.
int64_t FragmentKey(int32_t chara_id, int32_t rarity) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(chara_id)) << 32 |
                              static_cast<uint32_t>(rarity));
}

bool PublishCharaUtil(std::optional<CharaGrowRarityDataM::List> rows) {
  // Returning before the publish leaves whatever is stored under the name untouched.
  if (!rows) return false;
  MasterTables::Instance().PublishBuilt<CharaUtil>(
      kCharaUtil, std::make_shared<const CharaUtil>(std::move(*rows)));
  return true;
}

// Gives null both when the table is not published yet and when the key is absent; callers cannot
// tell the two apart.
template <class Map>
typename Map::mapped_type Find(const char* name, const typename Map::key_type& key) {
  // Holding the shared pointer keeps this table alive during the search even if a load replaces it
  // meanwhile. The returned row is shared as well, so it can outlive its table.
  const auto table = MasterTables::Instance().Built<Map>(name);
  if (!table) return nullptr;
  const auto it = table->find(key);
  return it == table->end() ? nullptr : it->second;
}

// Callers name Table explicitly, because it cannot be deduced from a lambda passed as
// std::function.
template <class Table>
ReadStatus Build(const char* name, const Dict& rows,
                 const std::function<void(Table&, const Dict&, ReadStatus&)>& add) {
  return GameLib::BuildMasterTable<Table>(name, rows, MasterBuild::Replace, add);
}

}  // namespace

std::shared_ptr<const CharaDataM> CharaMasters::GetCharaDataM(int32_t chara_id) {
  return Find<CharaTable>(kCharaTable, chara_id);
}

std::shared_ptr<const CharaAppearanceDataM> CharaMasters::GetAppearanceData(
    int32_t chara_id, std::string_view appearance) {
  return Find<AppearanceTable>(kAppearanceTable, AppearanceKey(chara_id, appearance));
}

std::shared_ptr<const CharaMasters::AppearanceRows> CharaMasters::GetAppearanceDataArray(
    int32_t chara_id) {
  // The keys are hashed texts, so one heroine's costumes cannot be found as a range. The whole
  // table is scanned and a new map is built on each call; callers that need it often should keep
  // the result.
  const auto table = MasterTables::Instance().Built<AppearanceTable>(kAppearanceTable);
  if (!table) return nullptr;
  auto rows = std::make_shared<AppearanceRows>();
  for (const auto& [key, costume] : *table)
    if (costume->_chara_id == chara_id) rows->emplace(costume->Appearance(), costume);
  if (rows->empty()) return nullptr;
  return rows;
}

std::shared_ptr<const StdChara::GrowData> CharaMasters::GetCharaGrowData(int32_t lv) {
  return Find<GrowTable>(kGrowTable, lv);
}

std::shared_ptr<const CharaMasters::GrowTable> CharaMasters::GetCharaGrowData() {
  auto table = MasterTables::Instance().Built<GrowTable>(kGrowTable);
  return table ? table : std::make_shared<const GrowTable>();
}

std::shared_ptr<const CharaFragmentRarityDataM> CharaMasters::GetCharaFragmentRarityDataM(
    int32_t chara_id, int32_t rarity) {
  return Find<FragmentTable>(kFragmentTable, FragmentKey(chara_id, rarity));
}

std::shared_ptr<const ProperPositionType> CharaMasters::GetGrowTypeData(int32_t type_revision_id) {
  return Find<ProperTable>(kProperTable, type_revision_id);
}

std::shared_ptr<const CharaUtil> CharaMasters::GetCharaUtil() {
  // One shared empty instance serves every call before the load, so callers can use the result
  // without a null test.
  static const auto empty = std::make_shared<const CharaUtil>();
  auto util = MasterTables::Instance().Built<CharaUtil>(kCharaUtil);
  return util ? util : empty;
}

ReadStatus CharaMasters::SetCharaDataM(const Dict& rows) {
  return Build<CharaTable>(kCharaTable, rows,
                           [](CharaTable& table, const Dict& row, ReadStatus& status) {
                             auto chara = std::make_shared<CharaDataM>();
                             chara->SetData_fromMetaObj(row, status);
                             // The id is still readable here: std::move is only a cast, and the
                             // pointer is emptied inside the assignment, after the key has been
                             // evaluated. A later row with the same id replaces the earlier one.
                             if (status) table[chara->_chara_id] = std::move(chara);
                           });
}

bool CharaMasters::LoadCharaGrowRarityDataM() {
  return PublishCharaUtil(CharaGrowRarityDataM::LoadGetCharaGrowRarityDataMList_fromFile());
}

bool CharaMasters::SetCharaGrowRarityData(const Dict& rows) {
  return PublishCharaUtil(CharaGrowRarityDataM::ListFromTable(rows));
}

ReadStatus CharaMasters::SetCharaGrowData(const Dict& rows) {
  return Build<GrowTable>(kGrowTable, rows,
                          [](GrowTable& table, const Dict& row, ReadStatus& status) {
                            auto grow = std::make_shared<const StdChara::GrowData>(row, status);
                            if (status) table[grow->_lv] = std::move(grow);
                          });
}

ReadStatus CharaMasters::SetAppearanceData(const Dict& rows) {
  return Build<AppearanceTable>(
      kAppearanceTable, rows, [](AppearanceTable& table, const Dict& row, ReadStatus& status) {
        auto costume = std::make_shared<const CharaAppearanceDataM>(row, status);
        // The key is made from the row's own pose and costume through Appearance(), so
        // GetAppearanceData must be given text in that same format.
        if (status)
          table[AppearanceKey(costume->_chara_id, costume->Appearance())] = std::move(costume);
      });
}

ReadStatus CharaMasters::SetFragmentRarityData(const Dict& rows) {
  return Build<FragmentTable>(
      kFragmentTable, rows, [](FragmentTable& table, const Dict& row, ReadStatus& status) {
        auto fragment = std::make_shared<CharaFragmentRarityDataM>();
        fragment->SetData_fromMetaObj(row, status);
        // The first row of a heroine and rarity in master order is the one looked up.
        if (status)
          table.try_emplace(FragmentKey(fragment->_chara_id, fragment->_rarity),
                            std::move(fragment));
      });
}

ReadStatus CharaMasters::SetGrowTypeData(const Dict& rows) {
  return Build<ProperTable>(kProperTable, rows,
                            [](ProperTable& table, const Dict& row, ReadStatus& status) {
                              auto type = std::make_shared<const ProperPositionType>(row, status);
                              if (status) table[type->_type_revision_id] = std::move(type);
                            });
}
