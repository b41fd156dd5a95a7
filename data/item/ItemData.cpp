// Item master rows and the table the master load builds from them.

#include "data/item/ItemData.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

namespace ItemManager {

namespace {

constexpr const char* kTableName = "ItemManager::ItemData";
// Puts the fragment item behind items with smaller numbers in the ascending sort of
// GetItemData_fromCategory.
constexpr int32_t kFragmentSortNo = 99999999;

// The rows in file order and by id; a later row of an id replaces the earlier one in place.
struct ItemTable {
  std::vector<std::shared_ptr<const ItemData>> rows;
  // Holds positions in rows. They stay right because rows are only appended or replaced in place,
  // never erased.
  std::unordered_map<int32_t, std::size_t> by_id;
};

// The result can be null, and the lookups test for that. They hold the shared pointer while they
// read, which keeps the rows alive until they are done.
std::shared_ptr<const ItemTable> Table() {
  return GameLib::MasterTables::Instance().Built<ItemTable>(kTableName);
}

bool InCategories(const ItemData& item, const std::vector<CATEGORY>& categories) {
  return std::any_of(categories.begin(), categories.end(),
                     [&](CATEGORY c) { return item._item_category == static_cast<int32_t>(c); });
}

Value OptionalValue(const std::optional<CompactText>& text) {
  return text ? Value(text->view()) : Value();
}

// Absent or null: none; otherwise the value's text.
std::optional<CompactText> OptionalText(const Dict& row, std::string_view key) {
  const Value* value = row.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  if (const auto held = value->TryGetText()) return CompactText(*held);
  return CompactText(value->ToText());
}

}  // namespace

// Bad values are reported through status, so an item built with a failed status is incomplete and
// must be dropped, as SetItemData does. The ruby text, image id and item number have fallbacks.
ItemData::ItemData(const Dict& row, ReadStatus& status) {
  using namespace GameLib::MasterRowRead;
  _item_id = TypedInt(row, "item_id", std::nullopt, status);
  _item_category = TypedInt(row, "item_category", std::nullopt, status);
  _item_name = Text(row, "item_name", std::nullopt, status);
  _item_ruby = Text(row, "item_ruby", "", status);
  _item_text = Text(row, "item_text", std::nullopt, status);
  const std::string max_num = Text(row, "max_num", std::nullopt, status);
  // Parsed from text into 64 bits. The status test in the other branch keeps an earlier failure,
  // such as one from reading this key, from being reported again as a bad number.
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
  // Has to follow the reads above, since it overrides the category and sort number the row gave
  // for this item.
  if (_item_id == ITEM_ID::S_NOVA_FRAGMENT) {
    _item_category = static_cast<int32_t>(CATEGORY::RARITY_FRAGMENT);
    _sort_no = kFragmentSortNo;
  }
}

// Leaves out the image id; absent times become null values under their keys.
Dict ItemData::ConvDictinary() const {
  return Dict{{"item_id", Value(_item_id)},
              {"item_category", Value(_item_category)},
              {"item_name", Value(_item_name.view())},
              {"item_ruby", Value(_item_ruby)},
              {"item_text", Value(_item_text.view())},
              {"max_num", Value(_max_num)},
              {"effect", Value(_effect)},
              {"g_ball", Value(_g_ball)},
              {"sort_no", Value(_sort_no)},
              {"start_time", OptionalValue(_start_time)},
              {"end_time", OptionalValue(_end_time)},
              {"item_num", Value(_item_num)}};
}

void ItemData::Debug() const {
  constexpr const char* kMark = "■■■■ ItemData ■■■■";
  Common::Log(kMark);
  for (const auto& [key, value] : ConvDictinary())
    Common::Log(" _" + key + ":" + (value.IsNull() ? std::string() : value.ToText()));
  Common::Log(kMark);
}

ReadStatus SetItemData(const Dict& rows) {
  return GameLib::BuildMasterTable<ItemTable>(
      kTableName, rows, GameLib::MasterBuild::Replace,
      [](ItemTable& table, const Dict& row, ReadStatus& status) {
        auto item = std::make_shared<const ItemData>(row, status);
        // A failed row leaves before it can touch the table.
        if (!status) return;
        // The size is taken before the append, so it is the index a new row gets. For ids 5, 7, 5
        // the third row finds position 0 and replaces the first, leaving two rows.
        const auto [place, added] = table.by_id.try_emplace(item->_item_id, table.rows.size());
        if (added)
          table.rows.push_back(std::move(item));
        else
          table.rows[place->second] = std::move(item);
      });
}

// Gives null both for an unknown id and when there is no table.
std::shared_ptr<const ItemData> GetItemData(int32_t item_id) {
  const auto table = Table();
  if (!table) return nullptr;
  const auto found = table->by_id.find(item_id);
  return found == table->by_id.end() ? nullptr : table->rows[found->second];
}

// The map orders the items by id, so the file order is lost here.
std::map<int32_t, std::shared_ptr<const ItemData>> GetItemDataArray() {
  std::map<int32_t, std::shared_ptr<const ItemData>> all;
  if (const auto table = Table())
    for (const auto& item : table->rows) all.emplace(item->_item_id, item);
  return all;
}

int32_t GetImageId_fromItemId(int32_t item_id) {
  const auto item = GetItemData(item_id);
  return item ? item->_image_id : IMAGE_ID_NONE;
}

// Unknown items are skipped, and an image shared by several items appears once, at its first
// place. The result can be shorter than the input, so the two must not be matched by index.
std::vector<int32_t> GetImageId_fromItemId(const std::vector<int32_t>& item_ids) {
  std::vector<int32_t> images;
  for (int32_t item_id : item_ids) {
    const auto item = GetItemData(item_id);
    if (item && std::find(images.begin(), images.end(), item->_image_id) == images.end())
      images.push_back(item->_image_id);
  }
  return images;
}

ItemRows GetItemData_fromCategory(const std::vector<CATEGORY>& categories) {
  ItemRows rows;
  if (const auto table = Table()) {
    for (const auto& item : table->rows)
      if (InCategories(*item, categories)) rows.push_back(item);
  }
  // Stable, so items with equal sort numbers keep their table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->_sort_no < b->_sort_no; });
  return rows;
}

// Gives the items ordered by id, not by _sort_no. The user id and limit flag are ignored, so no
// filtering by user or limit happens here.
std::map<int32_t, std::shared_ptr<const ItemData>> GetData_fromCategory(
    const std::vector<CATEGORY>& categories, int32_t /*user_id*/, bool /*limit_check*/) {
  std::map<int32_t, std::shared_ptr<const ItemData>> rows;
  if (const auto table = Table()) {
    for (const auto& item : table->rows)
      if (InCategories(*item, categories)) rows.emplace(item->_item_id, item);
  }
  return rows;
}

std::map<int32_t, std::shared_ptr<const ItemData>> GetData_fromCategory(CATEGORY category,
                                                                        int32_t user_id,
                                                                        bool limit_check) {
  return GetData_fromCategory(std::vector<CATEGORY>{category}, user_id, limit_check);
}

ItemRows GetItemData_fromCharaType(int32_t chara_type) {
  constexpr int32_t kPlayer = 2;
  if (chara_type != kPlayer) return {};
  return GetItemData_fromCategory({CATEGORY::CHARA_FAVOR, CATEGORY::CHARA_RANK,
                                   CATEGORY::CHARA_TYPE, CATEGORY::CHARA_EXP,
                                   CATEGORY::CHARA_SN_RANK_UP, CATEGORY::CHARA_STATUS_UP});
}

// Finds the TRAINING item whose _effect equals the menu id. The result is 1 when the table is
// missing or nothing matches, which a caller cannot tell from a real match on item 1.
int32_t TrainingMenuId2ItemId(int32_t training_menu_id) {
  const auto table = Table();
  if (!table) return 1;
  // The lowest sort number wins; among equal ones the earlier row.
  const ItemData* found = nullptr;
  // The raw pointer kept in found stays valid because the local table owns the rows until the
  // return.
  for (const auto& item : table->rows) {
    if (item->_item_category != static_cast<int32_t>(CATEGORY::TRAINING) ||
        item->_effect != training_menu_id)
      continue;
    if (!found || item->_sort_no < found->_sort_no) found = item.get();
  }
  return found ? found->_item_id : 1;
}

// The colour tag is closed within the text, so it does not spill over whatever follows. Other
// categories give an empty text.
std::string GetCategoryHeadName(CATEGORY category) {
  switch (category) {
    case CATEGORY::CHARA_SKILL:
      return "<color=#3FFF3F>[Skill]</color>";
    case CATEGORY::TRAINING:
      return "<color=#3FFF3F>[Training]</color>";
    default:
      return {};
  }
}

// Decided by the id range alone, 600 and 699 included, without a look at the table.
bool IsPositionChangeItem(int32_t item_id) {
  return item_id >= 600 && item_id <= 699;
}

}  // namespace ItemManager
