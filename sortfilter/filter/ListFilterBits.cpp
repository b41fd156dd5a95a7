// Filter bits of exchange goods, board entries, skill items, training menus and abilities.
// A record the master data does not know (heroine, costume, skill) adds no bit.

#include "sortfilter/filter/ListFilterBits.h"

#include <charconv>
#include <string>

#include "core/game/GameMgr.h"
#include "data/ability/AbilityData.h"
#include "data/board/LumenBoardListData.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/ProperPositionType.h"
#include "data/exchange/MedalExchangeItem.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillBonusTable.h"
#include "data/skill/SkillDataParamUp.h"
#include "data/training/TrainingMenuParam.h"
#include "data/training/TrainingUserData.h"

namespace FilterProcessUtility {
namespace {

using G = FilterGroupType;
using SortProcessUtility::SortFilterObject;

// Drops `count` UTF-8 characters from the front of `text`.
std::string_view DropFront(std::string_view text, int count) {
  // Each round passes one byte and then its continuation bytes (10xxxxxx), so a multi-byte
  // character counts once. The index stops at the end of the text, which makes the result an empty
  // view when the text has fewer than `count` characters.
  size_t at = 0;
  for (int i = 0; i < count && at < text.size(); ++i) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(at);
}
// Drops the last UTF-8 character of `text`.
std::string_view DropBack(std::string_view text) {
  // Walks back over continuation bytes until `end` lies just behind the last character's lead
  // byte; the cut one byte earlier then removes the whole character. Empty text gives an empty
  // view.
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  return text.substr(0, end > 0 ? end - 1 : 0);
}

// The keys "position1" to "position10" give bits 0 to 9, hence the i + 1. A value of 1 or less, or
// a missing key, adds nothing: "position3" with value 2 gives bit 2, that is 4.
int32_t PositionBits(const ProperPositionType& proper) {
  int32_t bits = 0;
  for (int32_t i = 0; i < 10; ++i) {
    const auto it = proper._proper.find("position" + std::to_string(i + 1));
    if (it != proper._proper.end() && it->second > 1) bits |= Bit(i);
  }
  return bits;
}

int32_t ExchangeBits(G group, const MedalExchange::MedalExchangeItemContainer& goods) {
  const auto& row = goods._medalExchangeItemDataM;
  // Goods without a master row or an offered object belong to no group, not even to the "cannot
  // exchange" side of ExchangeCharaPropriety.
  if (!row || !row->_item_obj_data) return 0;
  const GameLib::ObjectData& offered = *row->_item_obj_data;
  switch (group) {
    case G::ExchangeCharaPosition: {
      const auto heroine = GameLib::GameMgr::GetCharaMasterData(offered._id);
      // The positions hang on the heroine's grow type, so two lookups are chained; an unknown
      // heroine must end the chain before her _type is read.
      const auto proper = heroine ? GameLib::GameMgr::GetGrowTypeData(heroine->_type) : nullptr;
      return proper ? PositionBits(*proper) : 0;
    }
    case G::ExchangeCharaRarity:
      return RarityBit(offered._extra);
    case G::ExchangeCharaCostume:
      // Costume 0 takes one side and every other costume number the other, so exactly one bit is
      // set.
      return offered._chara_costume == 0 ? Bit(0) : Bit(1);
    case G::ExchangeCharaSpecialSkill: {
      // The skill belongs to the appearance, not the heroine alone: the key joins her id with pose
      // and costume, and another costume may give another bit.
      const auto costume = GameLib::GameMgr::GetAppearanceData(
          offered._id, StdChara::CharaFormat(offered._chara_pose, offered._chara_costume));
      return costume ? ActiveSkillBitOf(costume->_skill_id) : 0;
    }
    case G::ExchangeCharaPropriety:
      return goods.CanExchange() ? Bit(1) : Bit(0);
    case G::ExchangeItem: {
      // Rank items, then trust items; goods of other categories take no bit.
      const int32_t category = offered._item_data ? offered._item_data->_item_category : -1;
      if (category == static_cast<int32_t>(ItemManager::CATEGORY::CHARA_RANK)) return Bit(0);
      if (category == static_cast<int32_t>(ItemManager::CATEGORY::CHARA_FAVOR)) return Bit(1);
      return 0;
    }
    default:
      return 0;
  }
}

int32_t BoardBits(G group, const LumenBoardList::CreateListUnitData& e) {
  if (!e._master_data || !e._userData || !e._chara_data) return 0;
  // Strictly less: with 30 nodes on the board, 29 released still counts as open and 30 does not.
  const bool open_nodes = e._userData->_nodeReleaseNum < e._master_data->_nodeNum;
  const bool owned = e._chara_data->_hasCharacter;
  switch (group) {
    case G::Lumenboard:
      // Here the two conditions are independent, so an entry may carry both bits (3), one or none.
      // The Release and Team groups below instead split the entries in two, with exactly one bit
      // each.
      return (open_nodes ? Bit(0) : 0) | (owned ? Bit(1) : 0);
    case G::Lumenboard_Release:
      return open_nodes ? Bit(0) : Bit(1);
    case G::Lumenboard_Team:
      return owned ? Bit(0) : Bit(1);
    default:
      return 0;
  }
}

int32_t SkillItemBits(G group, const ItemManager::ItemData& item) {
  // The level comes from the name alone, so it is answered before the skill lookup and works for
  // an item whose skill is unknown.
  if (group == G::CharaDetailSkill_Level) return LevelBits(item._item_name);
  const auto skill = GameLib::GameMgr::GetSkillData(item._effect);
  if (!skill) return 0;
  switch (group) {
    case G::CharaDetailSkill_Common:
      if (skill->IsActive()) return Bit(0);
      return skill->IsPassive() || skill->IsSubPassive() ? Bit(1) : 0;
    case G::CharaDetailSkill_Type: {
      // Sub-passive skills carry no bonus table, so only passive ones have type bits.
      const auto* bonus = dynamic_cast<const SkillBonusTable*>(skill.get());
      if (!bonus || !skill->IsPassive()) return 0;
      // Each of the four bonus parameters above 0 adds its own bit: parameters 5, 0, 3, 0 give
      // bits 0 and 2, that is 5.
      int32_t bits = 0;
      for (int32_t k = 0; k < 4; ++k)
        if (bonus->GetParam(k) > 0) bits |= Bit(k);
      return bits;
    }
    case G::CharaDetailSkill_NameType:
      return NameTypeBit(*skill);
    default:
      return 0;
  }
}

int32_t TrainingBits(G group, const GameLib::TrainingData::TrainingMenuContainer& menu) {
  if (!menu._masterData) return 0;
  const GameLib::TrainingData::TrainingMenuParam& m = *menu._masterData;
  // Sort types count from 1 and bits from 0: sort type 3 gives bit 2, that is 4.
  if (group == G::CharaDetailTraining_NameType) return Bit(m._sort_type - 1);
  if (group != G::CharaDetailTraining) return 0;
  // The five tests are independent and add up: a menu with shoot, pass and league games gives 1 +
  // 4 + 16 = 21.
  return (m._shoot() > 0 ? Bit(0) : 0) | (m._dribble() > 0 ? Bit(1) : 0) |
         (m._pass() > 0 ? Bit(2) : 0) | (m._technic() > 0 ? Bit(3) : 0) |
         (m._league_game_num > 0 ? Bit(4) : 0);
}

int32_t ParamUpBits(int32_t skill_id) {
  const auto skill = GameLib::GameMgr::GetSkillData(skill_id);
  // A skill without param-up data ends with 0 just like an unknown id; the bits follow the order
  // shoot, dribble, pass, technic.
  const SkillDataParamUp* up = skill ? skill->ParamUpData() : nullptr;
  if (!up) return 0;
  return (up->GetShoot() > 0 ? Bit(0) : 0) | (up->GetDribble() > 0 ? Bit(1) : 0) |
         (up->GetPass() > 0 ? Bit(2) : 0) | (up->GetTechnic() > 0 ? Bit(3) : 0);
}

}  // namespace

// Traced for "Shoot (Lv.3)": the part behind the bracket is "Lv.3)", without its first three
// characters "3)", without the last "3", so level 3 gives bit 2, that is 4.
int32_t LevelBits(std::string_view item_name) {
  const size_t open = item_name.find('(');
  if (open == std::string_view::npos) return Bit(5);
  std::string_view part = item_name.substr(open + 1);
  // Cuts at a second "(" if there is one; otherwise find returns npos and substr keeps the whole
  // part.
  part = part.substr(0, part.find('('));
  // Both drops count characters, not bytes, so a full-width closing bracket of three bytes also
  // goes as one.
  part = DropBack(DropFront(part, 3));
  int32_t level = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), level);
  // from_chars stops quietly at the first non-digit, so the end must be compared too, or "3a"
  // would pass as 3. It also accepts a minus sign, which is why level <= 0 is tested before the
  // level becomes a shift.
  if (part.empty() || error != std::errc() || end != part.data() + part.size() || level <= 0)
    return 0;
  return level >= 6 ? Bit(5) : Bit(level - 1);
}

// The object's kind picks the rule and the first match decides; the group is then checked inside
// the helper, which returns 0 for a group of another kind.
int32_t ListObjectBits(FilterGroupType group, const SortFilterObject& object) {
  using namespace Chara::Appearance::Ability;
  if (const auto* goods = object.TryGet<MedalExchange::MedalExchangeItemContainer>())
    return ExchangeBits(group, *goods);
  if (const auto* entry = object.TryGet<LumenBoardList::CreateListUnitData>())
    return BoardBits(group, *entry);
  if (const auto* item = object.TryGet<ItemManager::ItemData>()) return SkillItemBits(group, *item);
  if (const auto* menu = object.TryGet<GameLib::TrainingData::TrainingMenuContainer>())
    return TrainingBits(group, *menu);
  // The ability helpers receive only a skill id, so the group has to be checked here and in the
  // next branch.
  if (const auto* active = object.TryGet<ActiveSkillAbilityData>())
    return group == G::AbilityActive_SkillType ? ActiveSkillBitOf(active->GetSkillId()) : 0;
  if (const auto* up = object.TryGet<ParamUpSkillAbilityData>())
    return group == G::AbilityParamUp_SkillType ? ParamUpBits(up->GetSkillId()) : 0;
  return 0;
}

}  // namespace FilterProcessUtility
