/*
 * Attaches master data to an object by its type and makes trimmed copies. InitMetaData chooses the
 * heroine or the item branch, and MasterPart supplies the part; other types get just their type
 * and id. Clone builds new parts for the copy, because the originals are shared and const.
 */
#include "data/object/ObjectData.h"

#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "data/object/ObjectManager.h"
#include "foundation/record/Value.h"

namespace GameLib {

namespace {

// The master part of an object: built from `row` when given, else the loaded row of the id.
template <class Part, class Lookup>
std::shared_ptr<const Part> MasterPart(const Dict* row, Lookup lookup, ReadStatus& status) {
  if (!row) return lookup();
  auto built = std::make_shared<const Part>(*row, status);
  // A status that had already failed on entry also gives null, even if this row reads well.
  return status ? built : nullptr;
}

bool HasItemPart(int32_t type) {
  return type == ObjectManager::OBJECT_TYPE_ITEM || type == ObjectManager::OBJECT_TYPE_G ||
         type == ObjectManager::OBJECT_TYPE_VC;
}

}  // namespace

void ObjectData::InitMetaData(int32_t type, int32_t id, const Value* data, ReadStatus& status) {
  _type = type;
  _id = id;
  const Dict* row = data ? data->TryGetDict() : nullptr;
  if (type == ObjectManager::OBJECT_TYPE_CHARA) {
    _chara_data = MasterPart<CharaMasterData>(
        row, [id] { return CharaMasterData::GetCharaMasterData(id); }, status);
    // Without a part or a name in it, _object_name keeps its earlier value.
    if (_chara_data && _chara_data->_name) _object_name = *_chara_data->_name;
  } else if (HasItemPart(type)) {
    _item_data = MasterPart<ItemManager::ItemData>(
        row, [id] { return ItemManager::GetItemData(id); }, status);
    if (_item_data) _object_name = _item_data->_item_name;
  }
}

std::shared_ptr<ObjectData> ObjectData::Clone() const {
  auto copy = std::make_shared<ObjectData>(*this);
  if (_chara_data) {
    // Starts from an empty part, so fields not listed here have their defaults in the copy. The
    // item part below works the other way round: a full copy with the reading cleared.
    auto part = std::make_shared<CharaMasterData>();
    part->_chara_id = _chara_data->_chara_id;
    part->_name = _chara_data->_name;
    part->_furigana = _chara_data->_furigana;
    part->_ruby = _chara_data->_ruby;
    copy->_chara_data = std::move(part);
  }
  if (_item_data) {
    auto part = std::make_shared<ItemManager::ItemData>(*_item_data);
    part->_item_ruby.clear();
    copy->_item_data = std::move(part);
  }
  return copy;
}

}  // namespace GameLib
