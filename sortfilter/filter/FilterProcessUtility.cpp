// Filter groups, the conversion of filter process types and the bit rules that read player
// cards and skills; the other kinds' rules are in ListFilterBits.cpp.

#include "sortfilter/filter/FilterProcessUtility.h"

#include <array>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillBonusTable.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillTable.h"
#include "sortfilter/SortFilterHooks.h"
#include "sortfilter/filter/ListFilterBits.h"

namespace FilterProcessUtility {
namespace {

using G = FilterGroupType;
using StdChara::CharaDataEx;

// The second value of each row is its first process type and must rise from row to row:
// CalcFillterDataByProcessType ends a group where the next row starts.
constexpr std::array<FilterGroupInfo, 27> kGroups{{
    {G::None, 0, 1},
    {G::EventChara, 1, 3},
    {G::CharaRarity, 101, 7},
    {G::CharaSkillNow, 201, 10},
    {G::CharaSkillHave, 301, 10},
    {G::CharaDormitory, 401, 7},
    {G::CharaPosition, 501, 10},
    {G::CharaManage, 601, 4},
    {G::ExchangeCharaPosition, 1001, 10},
    {G::ExchangeCharaRarity, 1101, 7},
    {G::ExchangeCharaCostume, 1201, 2},
    {G::ExchangeCharaPropriety, 1301, 2},
    {G::ExchangeCharaSpecialSkill, 1401, 10},
    {G::ExchangeItem, 2001, 2},
    {G::Lumenboard, 3001, 2},
    {G::Lumenboard_Release, 3101, 2},
    {G::Lumenboard_Team, 3201, 2},
    {G::CharaDetailSkill_Common, 4001, 2},
    {G::CharaDetailSkill_Type, 4101, 4},
    {G::CharaDetailSkill_Level, 4201, 6},
    {G::CharaDetailSkill_NameType, 4301, 10},
    {G::CharaDetailTraining, 5001, 5},
    {G::CharaDetailTraining_NameType, 5101, 18},
    {G::SkillMixer_Level, 6001, 6},
    {G::SkillMixer_NameType, 6101, 10},
    {G::AbilityActive_SkillType, 7001, 10},
    {G::AbilityParamUp_SkillType, 8001, 4},
}};

// Skills of the same kind share one bit. Entries without skill data and skills that are not active
// add nothing.
int32_t LearnedActiveBits(const CharaDataEx& card) {
  int32_t bits = 0;
  for (const auto& learned : card._lern_skill) {
    const auto& skill = learned._skillData;
    if (!skill || !skill->IsActive()) continue;
    if (const SkillDataActive* active = skill->ActiveData())
      bits |= ActiveSkillBit(active->GetSkillType());
  }
  return bits;
}

int32_t EventCharaBits(const CharaDataEx& card) {
  int32_t bits = 0;
  const auto master = GameLib::CharaMasterData::GetCharaMasterData(card._chara_id);
  // The total is asked for this card's own rarity, pose and costume, so two cards of one heroine
  // can differ.
  if (master && master->GetSpecialTotalParam(card._rarity, std::nullopt, std::nullopt, card._pose,
                                             card._costume) >= 1)
    bits |= Bit(1);
  if (SortFilter::SortFilterHooks::Get().isTeamBattleBonusChara(card)) bits |= Bit(2);
  // Bit 0 is set only when neither test above matched, so the result is never 0 and each card
  // falls under at least one of the group's filters.
  return bits != 0 ? bits : Bit(0);
}

int32_t CardBits(G group, const CharaDataEx& card) {
  switch (group) {
    case G::EventChara:
      return EventCharaBits(card);
    case G::CharaRarity:
      return RarityBit(card._rarity);
    case G::CharaSkillNow:
      // Counts only the appearance in use, plus the learned skills; CharaSkillHave below goes
      // through every appearance the card holds instead.
      return (card._now_appearance_user_data
                  ? ActiveSkillBitOf(card._now_appearance_user_data->_skill_id)
                  : 0) |
             LearnedActiveBits(card);
    case G::CharaSkillHave: {
      int32_t bits = LearnedActiveBits(card);
      for (const auto& [key, costume] : card._appearance_data)
        if (costume) bits |= ActiveSkillBitOf(costume->_skill_id);
      return bits;
    }
    case G::CharaDormitory:
      // Bit 0 is kept for cards without a house, which moves the house ids up by one: id 0 sets
      // bit 1 and id 5 sets bit 6. Higher ids match no filter.
      if (card._house_id < 0) return Bit(0);
      return card._house_id <= 5 ? Bit(card._house_id + 1) : 0;
    case G::CharaPosition: {
      int32_t bits = 0;
      // The keys count from 1 and the bits from 0, and a level must be above 1 to count: level 3
      // at "position4" sets bit 3, level 1 sets nothing.
      for (int32_t i = 0; i < 10; ++i)
        if (card.GetPositionProperLv("position" + std::to_string(i + 1)) > 1) bits |= Bit(i);
      return bits;
    }
    case G::CharaManage: {
      const auto type = SortFilter::SortFilterHooks::Get().charaManageType(card._man_id);
      // No answer, -1 and unknown types all land on bit 0, the same as working nowhere; a stadium,
      // type 1, sets bit 2.
      return type && *type >= 0 && *type <= 2 ? Bit(*type + 1) : Bit(0);
    }
    default:
      return 0;
  }
}

int32_t SkillBits(G group, const SkillData& skill) {
  if (group == G::SkillMixer_NameType) return NameTypeBit(skill);
  if (group != G::SkillMixer_Level) return 0;
  const auto item = ItemManager::GetItemData(skill._item_id);
  // The level bits are taken from the item's name, so a skill without an item record matches no
  // level filter.
  return item ? LevelBits(item->_item_name) : 0;
}

}  // namespace

std::span<const FilterGroupInfo> FilterGroups() {
  return kGroups;
}

int32_t ActiveSkillBit(int32_t skillType) {
  // Kind value (pass 0, pass cut 1, shoot 2, ...) to its place in the filters' order.
  constexpr std::array<int32_t, 10> kOrder{2, 5, 0, 1, 6, 3, 4, 7, 8, 9};
  // The range test keeps the index inside the table. Shoot, kind 2, gets bit 0 and pass, kind 0,
  // gets bit 2.
  return skillType >= 0 && skillType < 10 ? Bit(kOrder[skillType]) : 0;
}

int32_t ActiveSkillBitOf(int32_t skill_id) {
  const auto skill = SkillTable::GetSkillData(skill_id);
  if (!skill || !skill->IsActive()) return 0;
  // IsActive alone does not prove the class, so the cast is checked as well; an unknown, passive
  // or differently typed skill gives 0.
  const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
  return active ? ActiveSkillBit(active->GetSkillType()) : 0;
}

int32_t NameTypeBit(const SkillData& skill) {
  const auto* passive = dynamic_cast<const SkillBonusTable*>(&skill);
  // _skill_type counts from 1, so type 1 sets bit 0; a skill of another class gives 0.
  return passive ? Bit(passive->_skill_type - 1) : 0;
}

// Rarities 2 to 6 have a bit each, 7 to 13 share one, and 14 has its own: 4 sets bit 2, 9 sets bit
// 5. Anything else gives 0 and matches no rarity filter.
int32_t RarityBit(int32_t rarity) {
  if (rarity >= 2 && rarity <= 6) return Bit(rarity - 2);
  if (rarity >= 7 && rarity <= 13) return Bit(5);
  return rarity == 14 ? Bit(6) : 0;
}

int32_t GetProcessTypeOfGroupHead(int32_t groupType) {
  for (const FilterGroupInfo& group : kGroups)
    if (static_cast<int32_t>(group.type) == groupType) return group.head;
  // The None group also has head 0, so a caller cannot tell it from an unknown group.
  return 0;
}

// Finds the row whose head is the last one not above the type. For 103, the rows up to 1 are
// passed because 101 is also reached, then 101 is taken because 201 is not, giving CharaRarity and
// place 3. A number in a gap counts to the group before it, and a negative one gives {0, 0}.
FilterData CalcFillterDataByProcessType(int32_t processType) {
  for (size_t i = 0; i < kGroups.size(); ++i) {
    if (kGroups[i].head > processType) continue;
    if (i + 1 < kGroups.size() && kGroups[i + 1].head != 0 && processType >= kGroups[i + 1].head)
      continue;
    return {static_cast<int32_t>(kGroups[i].type), processType - kGroups[i].head + 1};
  }
  return {0, 0};
}

int32_t CalcFilterBitByFilterGroupType(int32_t groupType,
                                       const SortProcessUtility::SortFilterObject& object) {
  const auto group = static_cast<G>(groupType);
  // The object's kind decides the rules: cards first, then skills, and everything else goes to
  // ListObjectBits. A group that does not suit a card or skill gives 0.
  if (const CharaDataEx* card = object.TryGet<CharaDataEx>()) return CardBits(group, *card);
  if (const SkillData* skill = object.TryGet<SkillData>()) return SkillBits(group, *skill);
  return ListObjectBits(group, object);
}

}  // namespace FilterProcessUtility
