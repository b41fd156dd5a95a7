#pragma once

// Item master rows for the tests of every folder that reads items: every required column
// filled, the ones a test does not care about with plain values.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/item/ItemData.h"
#include "foundation/record/Value.h"

namespace itemtest {

inline Dict ItemRow(int32_t id, int32_t category, std::string name, int32_t effect = 0,
                    int32_t sort_no = 0) {
  return Dict{{"item_id", id},       {"item_category", category}, {"item_name", std::move(name)},
              {"item_text", "text"}, {"max_num", "99"},           {"effect", effect},
              {"g_ball", 100},       {"sort_no", sort_no}};
}

// A row whose picture id differs from its id.
inline Dict PictureRow(int32_t id, int32_t image_id) {
  Dict row = ItemRow(id, 1, "Item");
  row.Set("image_id", Value(image_id));
  return row;
}

// The rows as the master load gives them, keyed "0", "1", ... in order.
inline Dict ItemTable(std::initializer_list<Dict> rows) {
  Dict table;
  int key = 0;
  for (const Dict& row : rows) table.Set(std::to_string(key++), Value(row));
  return table;
}

// Loads the rows as the item master.
inline ReadStatus LoadItems(std::initializer_list<Dict> rows) {
  return ItemManager::SetItemData(ItemTable(rows));
}

}  // namespace itemtest
