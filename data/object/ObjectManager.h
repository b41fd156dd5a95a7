#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "net/codec/ReadStatus.h"

// The codec of object lists: "|type,id,num[,extra[,probability]]|" entries that name rewards,
// presents, shop contents and scout results. All operations are static.
class ObjectManager {
 public:
  enum class OBJ_TYPE : int32_t {
    NONE = 0,
    CHARA = 1,
    ITEM = 2,
    G = 3,
    TRAINING = 4,
    VC = 5,
    ADV = 6,
    CHARA_ITEM = 7,
    CHARA_BOARD_PARAM = 8,
    CHARA_APPEARANCE = 9,
    RENTAL_POINT = 10,
    LUMENBOARD = 11,
  };
  enum class ADD_RESULT : int32_t {
    NONE = 0,
    ADD_ROUND = 1,
    ADD_PRESENT = 2,
    NOT_ADD_ROUND = 3,
    NOT_ADD_PRESENT = 4,
  };

  static constexpr int32_t OBJECT_TYPE_NONE = 0;
  static constexpr int32_t OBJECT_TYPE_CHARA = 1;
  static constexpr int32_t OBJECT_TYPE_ITEM = 2;
  static constexpr int32_t OBJECT_TYPE_G = 3;
  static constexpr int32_t OBJECT_TYPE_TRAINING = 4;
  static constexpr int32_t OBJECT_TYPE_VC = 5;
  static constexpr int32_t OBJECT_TYPE_ADV = 6;
  static constexpr int32_t OBJECT_TYPE_CHARA_ITEM = 7;
  static constexpr int32_t OBJECT_TYPE_CHARA_BOARD_PARAM = 8;
  static constexpr int32_t OBJECT_TYPE_CHARA_APPEARANCE = 9;
  static constexpr int32_t OBJECT_TYPE_RENTAL_POINT = 10;
  static constexpr int32_t OBJECT_TYPE_LUMENBOARD = 11;

  static constexpr const char* OBJECT_NAME_CHARA = "Character";
  static constexpr const char* OBJECT_NAME_ITEM = "";
  static constexpr const char* OBJECT_NAME_G = "G";
  static constexpr const char* OBJECT_NAME_TRAINING = "Training Menu";
  static constexpr const char* OBJECT_NAME_VC = "Nova Hearts";
  static constexpr const char* OBJECT_NAME_ADV = "Scenario";
  static constexpr const char* OBJECT_NAME_CHARA_ITEM = "Item";
  static constexpr const char* OBJECT_NAME_CHARA_PARAM = "Character";
  static constexpr const char* OBJECT_NAME_CHARA_APPEARANCE = "Outfit";
  static constexpr const char* OBJECT_NAME_RENTAL_POINT = "Rental Point";
  static constexpr const char* OBJECT_NAME_LUMENBOARD = "Lumen Board";
  static constexpr const char* OBJECT_UNIT_CHARA = "";
  static constexpr const char* OBJECT_UNIT_ITEM = "";
  static constexpr const char* OBJECT_UNIT_G = "G";
  static constexpr const char* OBJECT_UNIT_TRAINING = "";
  static constexpr const char* OBJECT_UNIT_VC = "";
  static constexpr const char* OBJECT_UNIT_ADV = "";
  static constexpr const char* OBJECT_UNIT_CHARA_ITEM = "";
  static constexpr const char* OBJECT_UNIT_CHARA_PARAM = "Pt";
  static constexpr const char* OBJECT_UNIT_CHARA_APPEARANCE = "";
  static constexpr const char* OBJECT_UNIT_RENTAL_POINT = "Pt";
  static constexpr const char* OBJECT_UNIT_LUMENBOARD = "";

  static constexpr int64_t OBJECT_MAX_G = 99999999999999;
  static constexpr int64_t OBJECT_MIN_G = -99999999999999;
  static constexpr int64_t OBJECT_MAX_SUPPORTER = 999999999999;
  static constexpr int32_t OBJECT_MIN_SUPPORTER = 0;
  static constexpr int32_t OBJECT_MAX_MOTIVATION = 999;
  static constexpr int32_t OBJECT_MIN_MOTIVATION = 0;
  static constexpr int32_t OBJECT_MAX_SPOINT = 99999999;
  static constexpr int32_t OBJECT_MIN_SPOINT = 0;
  static constexpr int32_t OBJECT_MAX_CHARA_AWAKE_PT = 999;

  // One decoded entry.
  struct ObjectData {
    ObjectData() = default;
    ObjectData(int32_t type, int64_t id, int64_t num) : _type(type), _id(id), _num(num) {}

    int32_t _type = -1;
    int64_t _id = -1;
    int64_t _num = -1;
    int32_t _extra = 0;

    bool operator==(const ObjectData&) const = default;
  };

  // The asset manager's loads, installed by the app (assets/ sits above this folder).
  struct AssetLoadHooks {
    std::function<void(engine::Component* owner, int32_t chara_id, int32_t pose, int32_t costume,
                       const std::string& ctrl_key)>
        chara_icon;
    std::function<void(engine::Component* owner, int32_t item_id, const std::string& ctrl_key)>
        item;
  };
  static void SetAssetLoadHooks(AssetLoadHooks hooks);

  static std::string EncodeObject(int32_t type, int64_t id, int64_t num);
  static std::string EncodeObjectExtra(int32_t type, int64_t id, int64_t num, int32_t extra);
  // Three numbers per entry; extra values are not written.
  static std::string EncodeObject(const std::vector<ObjectData>& list);

  // A missing number (fewer than three per entry) or a piece that is not a decimal integer of
  // its width fails `status`, and the list is empty.
  static std::vector<ObjectData> DecodeObject(std::string_view text, ReadStatus& status);
  // Entries of one type and id summed into the first of them; with `chara_id_flag`, heroine
  // entries match on the chara id alone. None when the text does not decode.
  static std::optional<std::string> CombineObject(std::string_view text, bool chara_id_flag,
                                                  ReadStatus& status);
  // Starts the icon load of every merged entry for the owner under the control key; false
  // (nothing started) when the text does not decode.
  static bool StartLoadAsset(std::string_view text, engine::Component* owner,
                             const std::string& ctrl_key, ReadStatus& status);
};
