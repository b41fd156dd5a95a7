#pragma once

// The owner-level master "db/user_grow_data_m.dat": one record per level, and the rows in file
// order, published whole in the master store.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/user/UserGrowDataM.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// One owner level; empty (all 0) when `_lv` is 0.
struct UserGrowData {
  int32_t _lv = 0;
  int64_t _exp = 0;
  int32_t _add_act_max = 0;
  int32_t _add_friend_max = 0;
  bool IsEmpty() const { return _lv == 0; }
};

class UserGrowTable {
 public:
  static constexpr const char* kTableName = "UserGrowTable";

  std::map<int32_t, UserGrowData> by_level;
  std::vector<UserGrowDataM> rows;

  // The master load's step; nothing is published when a row fails.
  static ReadStatus SetUserGrowData(const Dict& rows);
  // Never null: an empty table before the load.
  static std::shared_ptr<const UserGrowTable> Get();
};

}  // namespace GameLib
