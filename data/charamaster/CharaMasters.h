#pragma once

// The character master tables, built by the master load from the rows of their files and
// published whole in the master store (data/master/MasterTables.h): heroine rows, costume
// rows, the level table, fragment rows, aptitude types and the character tables (CharaUtil).
// Lookups read the published tables from any thread and give shared, read-only rows (null when
// absent); each load step replaces its table and publishes nothing when a row fails.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/CharaFragmentRarityDataM.h"
#include "data/charamaster/CharaUtil.h"
#include "data/charamaster/GrowData.h"
#include "data/charamaster/ProperPositionType.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class CharaMasters {
 public:
  static constexpr const char* CHARA_DATA_FILE = "db/chara_data_m.dat";
  static constexpr const char* GROW_DATA_FILE = "db/chara_grow_data_m.dat";
  static constexpr const char* APPEARANCE_DATA_FILE = "db/chara_appearance_data_m.dat";
  // Level to row.
  using GrowTable = std::map<int32_t, std::shared_ptr<const StdChara::GrowData>>;

  // --- lookups ---
  static std::shared_ptr<const CharaDataM> GetCharaDataM(int32_t chara_id);
  static std::shared_ptr<const CharaAppearanceDataM> GetAppearanceData(int32_t chara_id,
                                                                       std::string_view appearance);
  // The heroine's costume rows by appearance key; null when she has none.
  using AppearanceRows = std::map<std::string, std::shared_ptr<const CharaAppearanceDataM>>;
  static std::shared_ptr<const AppearanceRows> GetAppearanceDataArray(int32_t chara_id);
  static std::shared_ptr<const StdChara::GrowData> GetCharaGrowData(int32_t lv);
  // The whole level table (empty before the load).
  static std::shared_ptr<const GrowTable> GetCharaGrowData();
  // The first row of that heroine and rarity in master order.
  static std::shared_ptr<const CharaFragmentRarityDataM> GetCharaFragmentRarityDataM(
      int32_t chara_id, int32_t rarity);
  static std::shared_ptr<const ProperPositionType> GetGrowTypeData(int32_t type_revision_id);
  // Never null: an empty one (no growth rows) before the load.
  static std::shared_ptr<const CharaUtil> GetCharaUtil();

  // --- the master load, on its thread; each takes the file's rows ---
  static ReadStatus SetCharaDataM(const Dict& rows);
  // The growth rows from the installed file; false (nothing published) when they cannot be
  // read, and the load must not go on to the tables that need them.
  static bool LoadCharaGrowRarityDataM();
  // The same from rows already read.
  static bool SetCharaGrowRarityData(const Dict& rows);
  // Keyed by level; a later row of the same level replaces the earlier.
  static ReadStatus SetCharaGrowData(const Dict& rows);
  // Keyed by heroine and appearance key; the later row wins.
  static ReadStatus SetAppearanceData(const Dict& rows);
  static ReadStatus SetFragmentRarityData(const Dict& rows);
  // Keyed by type_revision_id.
  static ReadStatus SetGrowTypeData(const Dict& rows);
};
