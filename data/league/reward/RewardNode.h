#pragma once

// One entry of a reward text, the one grammar of every reward of leagues, divisions,
// exhibitions, events and the dragon league: entries joined by "|", each
// "type,id,count[,extra[,drop rate]]" where the count may be a range "min-max".

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/CompactList.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class RewardNode {
 public:
  // Reward types.
  static constexpr int32_t TYPE_CHARA = 1;
  static constexpr int32_t TYPE_ITEM = 2;
  static constexpr int32_t TYPE_G = 3;
  static constexpr int32_t TYPE_TRAINING = 4;
  static constexpr int32_t TYPE_VC = 5;
  // The item ids gold and premium hearts are drawn under.
  static constexpr int32_t ITEM_ID_G = 4;
  static constexpr int32_t ITEM_ID_VC = 0;
  // The display's object icon kinds a node is drawn as.
  static constexpr int32_t ICON_TYPE_NONE = -1;
  static constexpr int32_t ICON_TYPE_CHARA_ICON = 1;
  static constexpr int32_t ICON_TYPE_ITEM = 2;
  // Drop rates in hundredths of a per cent; this and above is always.
  static constexpr int32_t PER_VAL_ALWAYS = 10000;

  // The nodes of a reward text in order, empty pieces skipped. Empty for an empty text or one
  // holding "{" (a JSON object, not a reward text). A text with an entry that does not read is
  // an empty list and one log line: the row or record holding it still loads.
  static std::vector<RewardNode> CreateRewardNodeList_fromStr(std::string_view str_data);

  // A reward text of a row and the list it is read into.
  struct TextField {
    const char* key;
    CompactText* text;
    CompactList<RewardNode>* list;
  };
  // Reads each text (empty when absent), then parses each into its list, in the given order.
  static void ReadRewardTexts(const Dict& row, std::initializer_list<TextField> fields,
                              ReadStatus& status);

  // One entry. Fewer than three fields, or a field that is not a decimal number, fails
  // `status`; a range with more than one "-" uses its first two parts.
  void SetData_fromStr(std::string_view str_data, ReadStatus& status);

  bool IsNumMinMaxType() const { return _num < 0; }
  bool IsType_Chara() const { return _type == TYPE_CHARA; }
  bool IsType_Item() const { return _type == TYPE_ITEM; }
  int32_t GetObjIconType() const;
  // Heroine, pose and costume of a character; 4, 0, 0 for gold; 0, 0, 0 for premium hearts;
  // else the id, 0, 0.
  std::array<int32_t, 3> CreateIconIdAry() const;
  // "[Always]", "[High%]", "[Mid%]", "[Low%]", "[Rare]" or "[S.Rare]".
  std::string GetPerLvStr() const;

  // Where icon sprites come from (the display kit above; installed at start-up): a heroine's
  // icon by heroine, pose and costume, an item's icon by item id.
  struct IconSprites {
    std::function<std::shared_ptr<engine::Sprite>(int32_t chara_id, int32_t pose, int32_t costume)>
        chara_icon;
    std::function<std::shared_ptr<engine::Sprite>(int32_t item_id)> item_icon;
  };
  static void SetIconSprites(IconSprites sprites);
  // The icon sprite: a character's icon, else the item icon of the first icon id. None while
  // that picture is not loaded, or (logged) before the sources are installed.
  std::shared_ptr<engine::Sprite> LoadSprite() const;

  int32_t _type = 0;
  int32_t _id = 0;
  int32_t _num = 0;
  int32_t _extra = 0;
  int32_t _per_val = -1;
  int32_t _min_num = -1;
  int32_t _max_num = -1;
};
