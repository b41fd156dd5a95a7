// Tables of the object icon: reward types, sizes, frames, position marks, pictures.

#include "display/icon/ObjectIconKinds.h"

namespace ObjectIconKinds {

// Holds the lookups and id arithmetic that turn reward data into what an icon shows. Inputs
// without a mapping give an empty optional, NONE, an empty string or an empty picture, so callers
// must handle that case. SplitAppearanceId and AppearanceId are inverses for four-digit heroine
// ids with two-digit pose and costume.
std::optional<float> SizeRate(SIZE size) {
  const auto rate = SIZE_RATE.find(size);
  return rate == SIZE_RATE.end() ? std::nullopt : std::optional<float>(rate->second);
}

TYPE ConvertObjectType(int32_t objType) {
  switch (objType) {
    case 1:
      return TYPE::CHARA_ICON;
    case 2:
    case 4:
    case 7:
      return TYPE::ITEM;
    case 3:
      return TYPE::G;
    case 5:
      return TYPE::VC;
    case 10:
      return TYPE::RENTAL_POINT;
    default:
      return TYPE::NONE;
  }
}

std::optional<int32_t> FrameIndex(SIZE size, FRAME frame) {
  if (frame == FRAME::NONE || size == SIZE::NONE || size == SIZE::SIZE_48) return std::nullopt;
  // SIZE_96 with TOUCH gives 1 * 3 + 1 = 4.
  return static_cast<int32_t>(size) * 3 + static_cast<int32_t>(frame);
}

const char* FaceSizeName(SIZE size) {
  switch (size) {
    case SIZE::SIZE_76:
      return "76";
    case SIZE::SIZE_96:
      return "96";
    case SIZE::SIZE_120:
      return "120";
    default:
      return "";
  }
}

std::optional<int32_t> PositionMarkIndex(POSITION position) {
  const auto k = static_cast<int32_t>(position);
  return k >= 0 && k <= 3 ? std::optional<int32_t>(k) : std::nullopt;
}

IconPicture PictureOf(TYPE type, int32_t id) {
  using K = IconPicture::Kind;
  // Gold, the premium currency and rental points have fixed item pictures.
  switch (type) {
    case TYPE::G:
      return {K::Item, 4};
    case TYPE::VC:
      return {K::Item, 1};
    case TYPE::RENTAL_POINT:
      return {K::Item, 13};
    default:
      break;
  }
  // Checked after the fixed pictures, so gold, the premium currency and rental points need no id.
  if (id == -1) return {};
  if (IsChara(type)) return {K::Chara, id};
  if (type == TYPE::ITEM || type == TYPE::SKILL) return {K::Item, id};
  return {};
}

Appearance SplitAppearanceId(int64_t value) {
  // A bare id is scaled up first: 123 becomes 1230000, giving heroine 123, pose 0, costume 0. A
  // full 12340506 splits into 1234, 5 and 6.
  if (value < 10000) value *= 10000;
  return {static_cast<int32_t>(value / 10000 % 10000), static_cast<int32_t>(value / 100 % 100),
          static_cast<int32_t>(value % 100)};
}

int64_t AppearanceId(int32_t chara_id, int32_t pose, int32_t costume) {
  // Widened to 64 bits before multiplying, so a large heroine id cannot overflow int32_t.
  return int64_t{chara_id} * 10000 + int64_t{pose} * 100 + costume;
}

}  // namespace ObjectIconKinds
