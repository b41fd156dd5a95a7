#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/codec/ReadStatus.h"

class Value;

namespace ItemManager {
class ItemData;
}

namespace GameLib {

class CharaMasterData;

// A typed object that screens show (a reward, a present, a scout result), with the heroine
// master part attached for heroine objects and the item master part for item, gold and
// premium-heart objects.
class ObjectData {
 public:
  ObjectData() = default;
  ObjectData(int32_t type, int32_t id, const Value* data, ReadStatus& status) {
    InitMetaData(type, id, data, status);
  }
  virtual ~ObjectData() = default;

  // Stores type and id; a heroine object (type 1) gets its master part from `data` when that
  // is a dictionary, else the loaded master row of the id, and an item, gold or premium-heart
  // object (types 2, 3, 5) its item row the same way; the name comes from that part. A row
  // that does not read fails `status`; a missing master row leaves the part null.
  void InitMetaData(int32_t type, int32_t id, const Value* data, ReadStatus& status);
  // A copy; the heroine part keeps only id, name, furigana and ruby, the item part every field
  // but the reading.
  virtual std::shared_ptr<ObjectData> Clone() const;

  int32_t _type = 0;
  int32_t _id = 0;
  int64_t _num = -1;
  std::optional<std::string> _object_name;
  std::string _object_unit;
  int32_t _extra = -1;
  int64_t _probability = 10000;
  int32_t _chara_pose = 0;
  int32_t _chara_costume = 0;
  std::shared_ptr<const CharaMasterData> _chara_data;
  std::shared_ptr<const ItemManager::ItemData> _item_data;
};

}  // namespace GameLib
