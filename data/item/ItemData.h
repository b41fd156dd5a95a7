#pragma once

// One row of the item master ("item_data_m") and its lookup: the part of the shop's item
// records that lists read today (names, readings, what the item carries). The shop fills in
// the rest of its records around it.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace ItemManager {

class ItemData {
 public:
  ItemData() = default;
  // Every field from the key of the same name; "item_id", "item_category", "item_name" and
  // "effect" are required, "item_ruby" keeps empty when absent. A failed read fails `status`.
  ItemData(const Dict& row, ReadStatus& status);

  int32_t _item_id = -1;
  int32_t _item_category = -1;
  std::string _item_name;
  // The reading of the name, the key of lists sorted by name.
  std::string _item_ruby;
  // What the item carries: the skill id of a skill item, the menu id of a training item, ...
  int32_t _effect = 0;
};

// The row of that id in the loaded item master; null when the master or the row is absent,
// or (logged) when the row cannot be read.
std::shared_ptr<const ItemData> GetItemData(int32_t item_id);

}  // namespace ItemManager
