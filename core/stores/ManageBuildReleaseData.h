#pragma once

// The club build release master "db/manage_build_release_data_m.dat": which club feature opens
// at which facility levels, by `_man_id`, published whole in the master store.

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

class ManageBuildReleaseData {
 public:
  using Table = std::map<int32_t, ManageBuildReleaseData>;
  static constexpr const char* kTableName = "ManageBuildReleaseData";

  ManageBuildReleaseData() = default;
  // Each key present sets its field (integers); a value that is not one fails `status`.
  ManageBuildReleaseData(const Dict& row, ReadStatus& status);

  int32_t _man_id = 0;
  int32_t _owner_lv = 0;
  int32_t _league_id = 0;
  int32_t _division_id = 0;
  int32_t _company_lv = 0;
  int32_t _stadium_lv = 0;
  int32_t _clubhouse_lv = 0;
  int32_t _open_type = 0;
  int32_t _open_release_lv = 0;

  static ReadStatus SetManageBuildReleaseData(const Dict& rows);
  // Never null: empty before the load.
  static std::shared_ptr<const Table> Get();
};

}  // namespace GameLib
