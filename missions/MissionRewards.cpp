/*
 * Turns a mission's reward string into the object record used to show it. The string is decoded
 * into entries, the first entry's type picks how the record is built, and the amount is added
 * last. A string that does not decode, has no entry or holds another type gives null with the
 * status failed.
 */
#include "missions/MissionRewards.h"

#include "data/chara/CharaKeys.h"
#include "data/object/ObjectManager.h"

namespace Missions {

std::shared_ptr<GameLib::ObjectData> RewardRecord(const std::string& reward, ReadStatus& status) {
  const auto entries = ObjectManager::DecodeObject(reward, status);
  if (!status) return nullptr;
  if (entries.empty()) {
    status.Fail("reward \"" + reward + "\" has no entry");
    return nullptr;
  }
  // Only the first entry becomes the record; further ones are ignored.
  const auto& first = entries.front();
  std::shared_ptr<GameLib::ObjectData> record;
  switch (first._type) {
    case ObjectManager::OBJECT_TYPE_CHARA: {
      // A character's id packs card, pose and costume together, so it is split and the parts
      // stored separately.
      const Dict split = StdChara::CharaFormat(static_cast<int32_t>(first._id));
      record =
          std::make_shared<GameLib::ObjectData>(1, split["chara_id"].AsInt32(), nullptr, status);
      record->_chara_pose = split["pose"].AsInt32();
      record->_chara_costume = split["costume"].AsInt32();
      break;
    }
    case ObjectManager::OBJECT_TYPE_ITEM:
      record = std::make_shared<GameLib::ObjectData>(2, static_cast<int32_t>(first._id), nullptr,
                                                     status);
      break;
    case ObjectManager::OBJECT_TYPE_G:
      record = std::make_shared<GameLib::ObjectData>(3, 4, nullptr, status);
      break;
    default:
      status.Fail("reward type " + std::to_string(first._type) + " is not shown by a mission");
      return nullptr;
  }
  // Set after the switch because every type that gets this far carries its amount the same way.
  record->_num = first._num;
  return record;
}

}  // namespace Missions
