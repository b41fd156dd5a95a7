// Item master rows and the table the master load builds from them.

#include "data/item/ItemData.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "foundation/record/NumberText.h"

namespace ItemManager {

namespace {

constexpr const char* kTableName = "ItemManager::ItemData";
constexpr int32_t kFragmentSortNo = 99999999;

// The rows in file order and by id; a later row of an id replaces the earlier one in place.
struct ItemTable {
  std::vector<std::shared_ptr<const ItemData>> rows;
  std::unordered_map<int32_t, std::size_t> by_id;
};

std::shared_ptr<const ItemTable> Table() {
  return GameLib::MasterTables::Instance().Built<ItemTable>(kTableName);
}

// Absent or null: none; otherwise the value's text.
std::optional<std::string> OptionalText(const Dict& row, std::string_view key) {
  const Value* value = row.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return value->ToText();
}

}  // namespace

ItemData::ItemData(const Dict& row, ReadStatus& status) {
  using namespace GameLib::MasterRowRead;
  _item_id = TypedInt(row, "item_id", std::nullopt, status);
  _item_category = TypedInt(row, "item_category", std::nullopt, status);
  _item_name = Text(row, "item_name", std::nullopt, status);
  _item_ruby = Text(row, "item_ruby", "", status);
  _item_text = Text(row, "item_text", std::nullopt, status);
  const std::string max_num = Text(row, "max_num", std::nullopt, status);
  if (const auto parsed = NumberText::ParseInt64(max_num)) {
    _max_num = *parsed;
  } else if (status) {
    status.Fail("key \"max_num\": \"" + max_num + "\" is not a 64-bit number");
  }
  _effect = TypedInt(row, "effect", std::nullopt, status);
  _g_ball = TypedInt(row, "g_ball", std::nullopt, status);
  _sort_no = TypedInt(row, "sort_no", std::nullopt, status);
  _start_time = OptionalText(row, "start_time");
  _end_time = OptionalText(row, "end_time");
  _image_id = TypedInt(row, "image_id", IMAGE_ID_NONE, status);
  _item_num = TypedInt(row, "item_num", -1, status);
  if (_item_id == ITEM_ID::S_NOVA_FRAGMENT) {
    _item_category = static_cast<int32_t>(CATEGORY::RARITY_FRAGMENT);
    _sort_no = kFragmentSortNo;
  }
}

ReadStatus SetItemData(const Dict& rows) {
  return GameLib::BuildMasterTable<ItemTable>(
      kTableName, rows, GameLib::MasterBuild::Replace,
      [](ItemTable& table, const Dict& row, ReadStatus& status) {
        auto item = std::make_shared<const ItemData>(row, status);
        if (!status) return;
        const auto [place, added] = table.by_id.try_emplace(item->_item_id, table.rows.size());
        if (added)
          table.rows.push_back(std::move(item));
        else
          table.rows[place->second] = std::move(item);
      });
}

std::shared_ptr<const ItemData> GetItemData(int32_t item_id) {
  const auto table = Table();
  if (!table) return nullptr;
  const auto found = table->by_id.find(item_id);
  return found == table->by_id.end() ? nullptr : table->rows[found->second];
}

int32_t GetImageId_fromItemId(int32_t item_id) {
  const auto item = GetItemData(item_id);
  return item ? item->_image_id : IMAGE_ID_NONE;
}

int32_t TrainingMenuId2ItemId(int32_t training_menu_id) {
  const auto table = Table();
  if (!table) return 1;
  // The lowest sort number wins; among equal ones the earlier row.
  const ItemData* found = nullptr;
  for (const auto& item : table->rows) {
    if (item->_item_category != static_cast<int32_t>(CATEGORY::TRAINING) ||
        item->_effect != training_menu_id)
      continue;
    if (!found || item->_sort_no < found->_sort_no) found = item.get();
  }
  return found ? found->_item_id : 1;
}

}  // namespace ItemManager
