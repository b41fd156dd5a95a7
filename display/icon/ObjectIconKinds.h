#pragma once

// The kinds of an object icon and the arithmetic behind its set-up: icon types of reward
// objects, picture scales, frame slots, position marks and which picture an icon shows.

#include <cstdint>
#include <map>
#include <optional>

namespace ObjectIconKinds {

enum class TYPE : int32_t {
  NONE = -1,
  CHARA = 0,
  CHARA_ICON = 1,
  ITEM = 2,
  SKILL = 3,
  G = 4,
  VC = 5,
  RENTAL_POINT = 6
};
enum class FRAME : int32_t { NONE = 0, TOUCH = 1, NOT_TOUCH = 2 };
enum class SIZE : int32_t { NONE = -1, SIZE_76 = 0, SIZE_96 = 1, SIZE_120 = 2, SIZE_48 = 3 };
enum class POSITION : int32_t {
  NONE = -1,
  FW = 0,
  MF = 1,
  DF = 2,
  GK = 3,
  BENCH = 4,
  COMPANY = 5,
  STADIUM = 6,
  CLUBHOUSE = 7,
  TEAM = 8
};

enum class DECK_PARAM : int32_t {
  NONE = -1,
  SHOOT = 0,
  DRIBBLE = 1,
  PASS = 2,
  TECHNIC = 3,
  RARITY = 4
};

inline constexpr int32_t BASE_SIZE = 120;
// The side of a SIZE_120 icon in world units; the other sizes take their SIZE_RATE of it.
inline constexpr float ICON_SIDE = 1.2f;
// The picture scale per size (76 is 0.63, not 76/120).
inline const std::map<SIZE, float> SIZE_RATE = {
    {SIZE::SIZE_48, 0.4f}, {SIZE::SIZE_76, 0.63f}, {SIZE::SIZE_96, 0.8f}, {SIZE::SIZE_120, 1.0f}};

inline bool IsChara(TYPE type) {
  return type == TYPE::CHARA || type == TYPE::CHARA_ICON;
}
// The SIZE_RATE entry of a size; none for NONE.
std::optional<float> SizeRate(SIZE size);
// The icon type of a reward object type (ObjectManager::OBJ_TYPE value).
TYPE ConvertObjectType(int32_t objType);
// The frame slot size * 3 + frame; none for frame NONE and sizes NONE and SIZE_48.
std::optional<int32_t> FrameIndex(SIZE size, FRAME frame);
// "76", "96", "120" for the frame sizes; "" otherwise.
const char* FaceSizeName(SIZE size);
// The mark of FW, MF, DF, GK (0 to 3); none for every other position.
std::optional<int32_t> PositionMarkIndex(POSITION position);

// What the picture of an icon is: the item icon of an item id, the heroine icon, or nothing.
struct IconPicture {
  enum class Kind { None, Item, Chara } kind = Kind::None;
  int32_t id = -1;  // item id, or heroine id
};
IconPicture PictureOf(TYPE type, int32_t id);

// The heroine, pose and costume of a reward's appearance id: below 10000 a bare heroine id.
struct Appearance {
  int32_t chara_id = 0;
  int32_t pose = 0;
  int32_t costume = 0;
};
Appearance SplitAppearanceId(int64_t value);
// The 8-digit appearance id "{0:D4}{1:D2}{2:D2}" of a heroine, pose and costume, as a number.
int64_t AppearanceId(int32_t chara_id, int32_t pose, int32_t costume);

}  // namespace ObjectIconKinds
