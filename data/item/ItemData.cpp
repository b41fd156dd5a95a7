// Item master rows read from the loaded row table.

#include "data/item/ItemData.h"

#include <string>

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTables.h"
#include "engine/io/Log.h"

namespace ItemManager {

ItemData::ItemData(const Dict& row, ReadStatus& status) {
  using namespace GameLib::MasterRowRead;
  _item_id = TypedInt(row, "item_id", std::nullopt, status);
  _item_category = TypedInt(row, "item_category", std::nullopt, status);
  _item_name = Text(row, "item_name", std::nullopt, status);
  _item_ruby = Text(row, "item_ruby", "", status);
  _effect = TypedInt(row, "effect", std::nullopt, status);
}

std::shared_ptr<const ItemData> GetItemData(int32_t item_id) {
  const auto table = GameLib::MasterTables::Instance().Table("item_data_m");
  const Value* row = GameLib::MasterTables::Row(table, std::to_string(item_id));
  const Dict* fields = row ? row->TryGetDict() : nullptr;
  if (!fields) return nullptr;
  ReadStatus status;
  auto item = std::make_shared<const ItemData>(*fields, status);
  if (!status) {
    engine::LogWarning("item_data_m row " + std::to_string(item_id) + ": " + status.error());
    return nullptr;
  }
  return item;
}

}  // namespace ItemManager
