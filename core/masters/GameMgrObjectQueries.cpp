// Reward objects: the display record of one entry and of a whole reward list. Records are
// made per call from the heroine, costume and item masters, never shared, so the master
// tables stay as loaded whatever callers do with them.

#include <optional>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "foundation/record/NumberText.h"

namespace GameLib {

namespace {

// Splits reward text into entries, parses their numbers and turns each into a fresh ObjectData.
// Every record made here starts in this helper from type and id alone; GetObjectData2 then
// overwrites fields according to the type, and ConvertObjectDataList calls it once per parsed
// entry.
std::shared_ptr<ObjectData> MakeRecord(int32_t type, int32_t id) {
  auto record = std::make_shared<ObjectData>();
  ReadStatus status;
  // Without a row nothing is read, so nothing can fail.
  record->InitMetaData(type, id, nullptr, status);
  return record;
}

// The non-empty pieces of `text` between `separator`s.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    // The last piece has no separator after it, so npos is cut down to the text's size. For
    // "1,5,,10" the pieces are "1", "5" and "10": the empty third field is dropped and "10" moves
    // up to its place.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    // The pieces are views into the caller's text, which must outlive them.
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

std::shared_ptr<ObjectData> GameMgr::GetObjectData2(int32_t a_type, int32_t a_id, int64_t a_num,
                                                    int32_t a_extra, int64_t a_probability) {
  // This type is built exactly as an item; the caller's type is put back on the record near the
  // end.
  const int32_t kind =
      a_type == ObjectManager::OBJECT_TYPE_CHARA_ITEM ? ObjectManager::OBJECT_TYPE_ITEM : a_type;
  std::shared_ptr<ObjectData> record;
  switch (kind) {
    case ObjectManager::OBJECT_TYPE_CHARA:
    case ObjectManager::OBJECT_TYPE_CHARA_APPEARANCE: {
      const Dict packed = StdChara::CharaFormat(a_id);
      const int32_t chara_id = packed["chara_id"].AsInt32();
      // A character record keeps only the character part of the packed id, an appearance record
      // the whole id. Pose and costume are taken from the packed id in both cases.
      record = MakeRecord(kind, kind == ObjectManager::OBJECT_TYPE_CHARA ? chara_id : a_id);
      record->_chara_pose = packed["pose"].AsInt32();
      record->_chara_costume = packed["costume"].AsInt32();
      if (kind == ObjectManager::OBJECT_TYPE_CHARA_APPEARANCE) {
        const auto costume =
            GetCharaAppearanceDataM(chara_id, record->_chara_pose, record->_chara_costume);
        // Without a costume row the name stays as MakeRecord left it.
        if (costume) record->_object_name = costume->_name;
      }
      break;
    }
    case ObjectManager::OBJECT_TYPE_ITEM:
      record = MakeRecord(kind, a_id);
      break;
    case ObjectManager::OBJECT_TYPE_G:
      record = MakeRecord(kind, ItemManager::ITEM_ID::GP);
      record->_object_unit = ObjectManager::OBJECT_UNIT_G;
      break;
    case ObjectManager::OBJECT_TYPE_VC:
      record = MakeRecord(kind, ItemManager::ITEM_ID::NOVA_BALL);
      break;
    case ObjectManager::OBJECT_TYPE_RENTAL_POINT:
      record = MakeRecord(kind, ItemManager::ITEM_ID::RENTAL_POINT);
      record->_object_unit = ObjectManager::OBJECT_UNIT_RENTAL_POINT;
      break;
    default:
      // An unknown type is no error for the list: its entry becomes a null pointer there, so
      // callers check each element.
      return nullptr;
  }
  // Gold, premium hearts and rental points are built from their items but have one record
  // each, id 0.
  if (kind == ObjectManager::OBJECT_TYPE_G || kind == ObjectManager::OBJECT_TYPE_VC ||
      kind == ObjectManager::OBJECT_TYPE_RENTAL_POINT)
    record->_id = 0;
  if (a_type == ObjectManager::OBJECT_TYPE_CHARA_ITEM) record->_type = a_type;
  // Here and for the extra value, -1 means "keep what the record has", while 0 is written. The
  // probability has no such marker and is always written.
  if (a_num != -1) record->_num = a_num;
  if (a_extra != -1) record->_extra = a_extra;
  record->_probability = a_probability;
  return record;
}

std::vector<std::shared_ptr<ObjectData>> GameMgr::ConvertObjectDataList(std::string_view a_object,
                                                                        ReadStatus& status) {
  std::vector<std::shared_ptr<ObjectData>> list;
  for (std::string_view entry : Pieces(a_object, '|')) {
    const std::vector<std::string_view> fields = Pieces(entry, ',');
    const auto type = fields.size() >= 3 ? NumberText::ParseInt32(fields[0]) : std::nullopt;
    const auto id = fields.size() >= 3 ? NumberText::ParseInt32(fields[1]) : std::nullopt;
    const auto num = fields.size() >= 3 ? NumberText::ParseInt64(fields[2]) : std::nullopt;
    const auto extra =
        fields.size() >= 4 ? NumberText::ParseInt32(fields[3]) : std::optional<int32_t>(-1);
    // An entry of three fields, such as "1,101,5", gets extra -1, which leaves the record's own
    // value, and probability 10000.
    const auto probability =
        fields.size() >= 5 ? NumberText::ParseInt64(fields[4]) : std::optional<int64_t>(10000);
    if (!type || !id || !num || !extra || !probability) {
      status.Fail("reward entry \"" + std::string(entry) +
                  "\": needs type, id and count, then optional extra and probability, as numbers");
      // One malformed entry discards the records already made. Empty text also gives an empty list
      // but leaves the status alone, so only the status tells the two apart.
      return {};
    }
    list.push_back(GetObjectData2(*type, *id, *num, *extra, *probability));
  }
  return list;
}

}  // namespace GameLib
