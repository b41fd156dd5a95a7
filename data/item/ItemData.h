#pragma once

// The item master ("db/item_data_m.dat"): one row per item and the lookups over the loaded
// table. The master load builds the whole table once (SetItemData); every reader shares the
// rows and only reads them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace ItemManager {

// The image id of an item missing from the master, and a row's default.
inline constexpr int32_t IMAGE_ID_NONE = 99999999;

// Item categories (there is no 26).
enum class CATEGORY : int32_t {
  NONE = -1,
  POINT_PAYMENT = 0,
  POINT_SCOUT = 1,
  POINT_EXCHANGE = 2,
  POINT_MONEY = 3,
  RARITY_FRAGMENT = 4,
  CURE_MOTIVATION = 5,
  REDUCE_TOUR = 6,
  CHARA_COSTUME = 7,
  CHARA_FAVOR = 8,
  CHARA_RANK = 9,
  CHARA_TYPE = 10,
  SCENARIO_PRESENT = 11,
  COSTUME = 12,
  CHARA_EXP = 13,
  CHARA_SKILL = 14,
  TRAINING = 15,
  EVENT_POINT = 16,
  DUMMY1 = 17,
  DUMMY2 = 18,
  DUMMY3 = 19,
  SCOUT_TICKET = 20,
  DUMMY5 = 21,
  CHARA_SN_RANK_UP = 22,
  SCOUT_TICKET_EVENT = 23,
  EXCHANGE_MEDAL = 24,
  FREE_SCOUT_RIGHT = 25,
  CHARA_STATUS_UP = 27,
};

// The item ids the client knows by name.
namespace ITEM_ID {
inline constexpr int32_t NOVA_BALL = 1;
inline constexpr int32_t NOVA_BALL_PAY = 2;
inline constexpr int32_t NOVA_BALL_FREE = 3;
inline constexpr int32_t GP = 4;
inline constexpr int32_t GAME_SKIP_ITEM = 6;
inline constexpr int32_t HOUSE = 12;
inline constexpr int32_t RENTAL_POINT = 13;
inline constexpr int32_t S_NOVA_FRAGMENT = 14;
inline constexpr int32_t TIME_WATER = 301;
inline constexpr int32_t SILVER_KEY = 302;
inline constexpr int32_t LUMEN_CAMP = 304;
inline constexpr int32_t POSITION_RESET = 619;
inline constexpr int32_t GACHA_TICKET = 20002;
inline constexpr int32_t GACHA_TICKET_4STAR = 20003;
inline constexpr int32_t PLUTINUM_MEDAL = 20004;
inline constexpr int32_t SCOUT_PASS = 20007;
inline constexpr int32_t NH_PASS = 20020;
inline constexpr int32_t NH_PASS_2 = 20021;
}  // namespace ITEM_ID

class ItemData {
 public:
  ItemData() = default;
  // "item_id", "item_category", "item_name", "item_text", "max_num" (its text as a 64-bit
  // number), "effect", "g_ball" and "sort_no" are required; "item_ruby", "start_time",
  // "end_time" (null stays null), "image_id" and "item_num" keep their defaults when absent.
  // Item 14 is always a rarity fragment sorted last. A failed read fails `status`.
  ItemData(const Dict& row, ReadStatus& status);

  // The row as a dictionary ("item_id" ... "item_num"; the image id is not in it).
  Dict ConvDictinary() const;
  // Logs the fields of ConvDictinary between two marker lines.
  void Debug() const;

  int32_t _item_id = -1;
  int32_t _item_category = -1;  // a CATEGORY value
  CompactText _item_name;
  // The reading of the name, the key of lists sorted by name.
  std::string _item_ruby;
  CompactText _item_text;
  int64_t _max_num = 0;
  // What the item carries: the skill id of a skill item, the menu id of a training item, ...
  int32_t _effect = 0;
  // Gold price of one item; below 1 when not for sale.
  int32_t _g_ball = -1;
  int32_t _sort_no = 0;
  int32_t _image_id = IMAGE_ID_NONE;
  std::optional<CompactText> _start_time;
  std::optional<CompactText> _end_time;
  int32_t _item_num = -1;
};

// The master load's step: builds every row of the file and publishes the table whole; a row
// that does not read fails the step (naming the row) and the published table stays.
ReadStatus SetItemData(const Dict& rows);

using ItemRows = std::vector<std::shared_ptr<const ItemData>>;

// The row of that id; null when the master is not loaded or has no such row.
std::shared_ptr<const ItemData> GetItemData(int32_t item_id);
// Every row by item id (empty before the load).
std::map<int32_t, std::shared_ptr<const ItemData>> GetItemDataArray();
// The row's image id; IMAGE_ID_NONE for an id missing from the master.
int32_t GetImageId_fromItemId(int32_t item_id);
// The distinct image ids of the items' rows, in the order first seen; ids missing from the
// master add nothing.
std::vector<int32_t> GetImageId_fromItemId(const std::vector<int32_t>& item_ids);
// The rows of those categories, by sort number ascending (equal ones in file order).
ItemRows GetItemData_fromCategory(const std::vector<CATEGORY>& categories);
// The rows of those categories by item id; the user id and the limit check take no part.
std::map<int32_t, std::shared_ptr<const ItemData>> GetData_fromCategory(
    const std::vector<CATEGORY>& categories, int32_t user_id, bool limit_check);
std::map<int32_t, std::shared_ptr<const ItemData>> GetData_fromCategory(CATEGORY category,
                                                                        int32_t user_id,
                                                                        bool limit_check);
// For player cards (chara type 2) the growth items (favour, rank, type, experience, top
// rarity and status rows) by sort number; empty for any other type.
ItemRows GetItemData_fromCharaType(int32_t chara_type);
// The first training item (category TRAINING, in sort-number order) whose effect is the
// menu id; 1 when there is none.
int32_t TrainingMenuId2ItemId(int32_t training_menu_id);
// The coloured head tag of a category's names ("[Skill]", "[Training]"); empty for others.
std::string GetCategoryHeadName(CATEGORY category);
// Items 600 to 699.
bool IsPositionChangeItem(int32_t item_id);

}  // namespace ItemManager
