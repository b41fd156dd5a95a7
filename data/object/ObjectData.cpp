#include "data/object/ObjectData.h"

#include "data/chara/CharaMasterData.h"
#include "data/object/ObjectManager.h"
#include "foundation/record/Value.h"

namespace GameLib {

void ObjectData::InitMetaData(int32_t type, int32_t id, const Value* data, ReadStatus& status) {
  _type = type;
  _id = id;
  if (type != ObjectManager::OBJECT_TYPE_CHARA) return;
  const Dict* row = data ? data->TryGetDict() : nullptr;
  if (row) {
    auto built = std::make_shared<CharaMasterData>(*row, status);
    if (!status) return;
    _chara_data = std::move(built);
  } else {
    _chara_data = CharaMasterData::GetCharaMasterData(id);
  }
  if (_chara_data && _chara_data->_name) _object_name = *_chara_data->_name;
}

std::shared_ptr<ObjectData> ObjectData::Clone() const {
  auto copy = std::make_shared<ObjectData>(*this);
  if (_chara_data) {
    auto part = std::make_shared<CharaMasterData>();
    part->_chara_id = _chara_data->_chara_id;
    part->_name = _chara_data->_name;
    part->_furigana = _chara_data->_furigana;
    part->_ruby = _chara_data->_ruby;
    copy->_chara_data = std::move(part);
  }
  return copy;
}

}  // namespace GameLib
