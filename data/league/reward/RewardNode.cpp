/*
 * Turns reward text into nodes and nodes into icons and drop-rate labels. Entries are separated by
 * '|' and their fields by ',', in the order type, id, count, extra value, drop rate, the last two
 * optional. Icons come from loader functions shared by all nodes, which SetIconSprites must
 * install before LoadSprite is called.
 */
#include "data/league/reward/RewardNode.h"

#include <utility>

#include "data/chara/CharaKeys.h"
#include "data/league/common/LeagueText.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace {

RewardNode::IconSprites& Sprites() {
  static RewardNode::IconSprites sprites;
  return sprites;
}

// On failure `out` keeps its old value.
bool ReadDecimal(std::string_view text, int32_t& out) {
  const std::optional<int32_t> value = NumberText::ParseInt32(text);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace

std::vector<RewardNode> RewardNode::CreateRewardNodeList_fromStr(std::string_view str_data) {
  std::vector<RewardNode> nodes;
  // Text holding a '{' is not in this format and gives an empty list without a log entry.
  if (str_data.empty() || str_data.find('{') != std::string_view::npos) return nodes;
  ReadStatus status;
  for (std::string_view piece : LeagueText::Split(str_data, '|')) {
    // Empty pieces are skipped, so a trailing '|' does no harm.
    if (piece.empty()) continue;
    RewardNode& node = nodes.emplace_back();
    node.SetData_fromStr(piece, status);
    if (!status) {
      engine::LogError("RewardNode: reward text \"" + std::string(str_data) +
                       "\" read as no rewards: " + status.error());
      // One bad entry drops the whole list, including entries already read.
      return {};
    }
  }
  return nodes;
}

void RewardNode::ReadRewardTexts(const Dict& row, std::initializer_list<TextField> fields,
                                 ReadStatus& status) {
  for (const TextField& field : fields) {
    *field.text = CastMethod::GetText(row, field.key, "", status);
  }
  // The lists are built from the stored texts even if the status has failed.
  for (const TextField& field : fields) {
    *field.list = CreateRewardNodeList_fromStr(*field.text);
  }
}

void RewardNode::SetData_fromStr(std::string_view str_data, ReadStatus& status) {
  const std::vector<std::string_view> fields = LeagueText::Split(str_data, ',');
  const auto fail = [&](std::string_view why) {
    status.Fail("reward entry \"" + std::string(str_data) + "\": " + std::string(why));
  };
  if (fields.size() < 3) return fail("fewer than three fields");
  if (!ReadDecimal(fields[0], _type) || !ReadDecimal(fields[1], _id)) {
    return fail("type or id is not a decimal number");
  }
  // -1 means not given; for the drop rate GetPerLvStr shows it as "[Always]".
  _per_val = -1;
  _min_num = -1;
  _max_num = -1;
  // A dash makes the count a range: "3-5" gives minimum 3, maximum 5 and a count of -1, while "3"
  // sets only the count. The text therefore cannot carry a negative count.
  if (fields[2].find('-') != std::string_view::npos) {
    const std::vector<std::string_view> range = LeagueText::Split(fields[2], '-');
    if (!ReadDecimal(range[0], _min_num) || !ReadDecimal(range[1], _max_num)) {
      return fail("count range is not two decimal numbers");
    }
    _num = -1;
  } else if (!ReadDecimal(fields[2], _num)) {
    return fail("count is not a decimal number");
  }
  if (fields.size() >= 4 && !ReadDecimal(fields[3], _extra)) {
    return fail("extra value is not a decimal number");
  }
  if (fields.size() >= 5 && !ReadDecimal(fields[4], _per_val)) {
    return fail("drop rate is not a decimal number");
  }
}

int32_t RewardNode::GetObjIconType() const {
  switch (_type) {
    case TYPE_CHARA:
      return ICON_TYPE_CHARA_ICON;
    case TYPE_ITEM:
    case TYPE_G:
    case TYPE_VC:
      return ICON_TYPE_ITEM;
    default:
      return ICON_TYPE_NONE;
  }
}

std::array<int32_t, 3> RewardNode::CreateIconIdAry() const {
  switch (_type) {
    case TYPE_CHARA: {
      // A character's id packs three numbers, which are split out here; the other types use only
      // the first place.
      const Dict chara = StdChara::CharaFormat(_id);
      return {chara["chara_id"].AsInt32(), chara["pose"].AsInt32(), chara["costume"].AsInt32()};
    }
    case TYPE_G:
      return {ITEM_ID_G, 0, 0};
    case TYPE_VC:
      return {ITEM_ID_VC, 0, 0};
    default:
      return {_id, 0, 0};
  }
}

std::string RewardNode::GetPerLvStr() const {
  // The first match wins, so the limits must stay in falling order: 3000 misses 7100, passes 2600
  // and gives "[Mid%]". The -1 test has to come early, or an absent rate would end up as
  // "[S.Rare]".
  if (_per_val >= PER_VAL_ALWAYS || _per_val == -1) return "[Always]";
  if (_per_val >= 7100) return "[High%]";
  if (_per_val >= 2600) return "[Mid%]";
  if (_per_val >= 1100) return "[Low%]";
  if (_per_val >= 600) return "[Rare]";
  return "[S.Rare]";
}

void RewardNode::SetIconSprites(IconSprites sprites) {
  Sprites() = std::move(sprites);
}

std::shared_ptr<engine::Sprite> RewardNode::LoadSprite() const {
  const std::array<int32_t, 3> ids = CreateIconIdAry();
  const IconSprites& sprites = Sprites();
  // Only the loader this node needs is checked, so item icons work without a character loader.
  if (IsType_Chara() ? !sprites.chara_icon : !sprites.item_icon) {
    engine::LogError("RewardNode: no icon sprites installed");
    return nullptr;
  }
  return IsType_Chara() ? sprites.chara_icon(ids[0], ids[1], ids[2]) : sprites.item_icon(ids[0]);
}
