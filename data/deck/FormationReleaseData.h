#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Deck2 {

// One row of the formation unlock master "db/formation_release_data_m.dat". The master load
// publishes the rows by formation id in the master store.
class FormationReleaseData {
 public:
  static constexpr const char* kTableName = "FormationReleaseData";
  using Table = std::map<int32_t, std::shared_ptr<const FormationReleaseData>>;

  FormationReleaseData() = default;
  // "formation_id", "owner_lv" and "sort", each read when present and then an integer value.
  FormationReleaseData(const Dict& row, ReadStatus& status);

  // The master load: the rows by formation id, a later row replacing an earlier; a null table
  // does nothing. A row that fails publishes nothing and returns the failure.
  static ReadStatus SetFormationReleaseData(const Dict* rows);
  // The row of a formation, or null.
  static std::shared_ptr<const FormationReleaseData> GetFormationReleaseData(int32_t formation_id);
  // Every row (empty before the load).
  static std::shared_ptr<const Table> GetFormationReleaseDataAry();

  int32_t _formation_id = 0;
  // Owner level at which the formation unlocks.
  int32_t _owner_lv = 0;
  // Display order of the formation list.
  int32_t _sort = 0;
};

}  // namespace Deck2
