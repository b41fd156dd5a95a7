#pragma once

// The vocabulary of the filters: filter groups, filter process types (a group's members are
// numbered from the group's head), the conversion of a type into (group, in-group index) and
// the bits of an object in a group. Bit (index - 1) of a group stands for the member of that
// in-group index.

#include <cstdint>
#include <span>

#include "sortfilter/sort/SortFilterObject.h"

class SkillData;

namespace FilterProcessUtility {

enum class FilterGroupType : int32_t {
  None = 0,
  EventChara = 101,
  CharaRarity = 102,
  CharaSkillNow = 103,
  CharaSkillHave = 104,
  CharaDormitory = 105,
  CharaPosition = 106,
  CharaManage = 107,
  ExchangeCharaPosition = 2101,
  ExchangeCharaRarity = 2102,
  ExchangeCharaCostume = 2103,
  ExchangeCharaPropriety = 2104,
  ExchangeCharaSpecialSkill = 2105,
  ExchangeItem = 3001,
  Lumenboard = 6001,
  Lumenboard_Release = 6002,
  Lumenboard_Team = 6003,
  CharaDetailSkill_Common = 7001,
  CharaDetailSkill_Type = 7002,
  CharaDetailSkill_Level = 7003,
  CharaDetailSkill_NameType = 7004,
  CharaDetailTraining = 9001,
  CharaDetailTraining_NameType = 9002,
  SkillMixer_Level = 10001,
  SkillMixer_NameType = 10002,
  AbilityActive_SkillType = 11001,
  AbilityParamUp_SkillType = 12001,
};

struct FilterGroupInfo {
  FilterGroupType type;
  int32_t head;     // first filter process type of the group
  int32_t members;  // filter process types from the head on
};
// The 27 groups in ascending value; their members make the 166 filter process types.
std::span<const FilterGroupInfo> FilterGroups();

struct FilterData {
  int32_t _groupType = 0;
  int32_t _inGroupIndex = 0;
};

// The head process type of the group; 0 for None and any other value.
int32_t GetProcessTypeOfGroupHead(int32_t groupType);
// The group whose members (or the gap after them) hold the type, and its index from 1; group
// 0 with index 0 for a negative type.
FilterData CalcFillterDataByProcessType(int32_t processType);
// The object's bits in that group; 0 for a group without a rule here and for an object of
// another kind than the group reads.
int32_t CalcFilterBitByFilterGroupType(int32_t groupType,
                                       const SortProcessUtility::SortFilterObject& object);

// Bits 0 to 9 of the active skill kinds in the filters' order (shoot, direct shoot, pass,
// tackle, dribble, pass cut, sliding, catch, punching, pass and go); 0 for another value.
int32_t ActiveSkillBit(int32_t skillType);
// The active skill bit of the skill of that id; 0 when it is missing or not active.
int32_t ActiveSkillBitOf(int32_t skill_id);
// 1 << (passive kind - 1) of a skill with a bonus table; 0 for other skills.
int32_t NameTypeBit(const SkillData& skill);
// Bits 0 to 6 of rarities 2 to 6, the novas (7 to 13) and 14; 0 for another value.
int32_t RarityBit(int32_t rarity);

}  // namespace FilterProcessUtility
