/*
 * Keeps the sort keys in a single X-macro list that takes a macro X and applies it to every (name,
 * value) pair. The enum is one expansion of that list, and a name table can be another, so names
 * and values are written once. Helper macros expand one key into its two directions and one prefix
 * into a run of skill kinds. Values that arrive as plain integers can be tested with
 * IsSortProcessType or turned into text with SortProcessTypeName, both of which accept
 * non-members.
 */
#pragma once

// The sort process types: one member per sort key and direction. The values are stored by
// list screens and by the sort master rows, so they never change.

#include <cstdint>
#include <string>

namespace SortProcessUtility {

// Each key's ascending member is odd and its descending partner the next value.
// clang-format off
#define PITCH_SORT_PAIR(X, key, asc) X(key##Asc, asc) X(key##Desc, (asc) + 1)
// Takes twenty consecutive values from `first`, which must be odd to keep the pairing rule. With
// prefix CharaHaveSkill_ and first 301, Shoot gets 301 and 302, DShoot 303 and 304, and PassAndGo
// ends the run with 319 and 320.
#define PITCH_SKILL_KINDS(X, prefix, first)           \
  PITCH_SORT_PAIR(X, prefix##Shoot, first)            \
  PITCH_SORT_PAIR(X, prefix##DShoot, (first) + 2)     \
  PITCH_SORT_PAIR(X, prefix##Pass, (first) + 4)       \
  PITCH_SORT_PAIR(X, prefix##Tackle, (first) + 6)     \
  PITCH_SORT_PAIR(X, prefix##Dribble, (first) + 8)    \
  PITCH_SORT_PAIR(X, prefix##PassCut, (first) + 10)   \
  PITCH_SORT_PAIR(X, prefix##Sliding, (first) + 12)   \
  PITCH_SORT_PAIR(X, prefix##Catch, (first) + 14)     \
  PITCH_SORT_PAIR(X, prefix##Punching, (first) + 16)  \
  PITCH_SORT_PAIR(X, prefix##PassAndGo, (first) + 18)

// A new key needs a value not used elsewhere in the list: an enum accepts duplicates without an
// error, and a search by value would then stop at the first name. CharaMasterDataNameAsc is
// entered through X directly because it has no descending partner.
#define PITCH_SORT_PROCESS_TYPES(X)                    \
  PITCH_SORT_PAIR(X, CharaGetTime, 1)                  \
  PITCH_SORT_PAIR(X, CostumeGetTime, 3)                \
  PITCH_SORT_PAIR(X, CharaName, 5)                     \
  PITCH_SORT_PAIR(X, CharaFavorite, 7)                 \
  PITCH_SORT_PAIR(X, CostumeNum, 9)                    \
  PITCH_SORT_PAIR(X, CharaAffiliation, 11)             \
  PITCH_SORT_PAIR(X, CharaLevel, 101)                  \
  PITCH_SORT_PAIR(X, CharaRarity, 103)                 \
  PITCH_SORT_PAIR(X, CharaCondition, 105)              \
  PITCH_SORT_PAIR(X, CharaShoot, 107)                  \
  PITCH_SORT_PAIR(X, CharaDribble, 109)                \
  PITCH_SORT_PAIR(X, CharaPass, 111)                   \
  PITCH_SORT_PAIR(X, CharaDefense, 113)                \
  PITCH_SORT_PAIR(X, CharaStamina, 115)                \
  PITCH_SORT_PAIR(X, CharaGameNum, 117)                \
  PITCH_SORT_PAIR(X, CharaGoalNum, 119)                \
  PITCH_SORT_PAIR(X, CharaCompany, 201)                \
  PITCH_SORT_PAIR(X, CharaStadium, 203)                \
  PITCH_SORT_PAIR(X, CharaClubhouse, 205)              \
  PITCH_SKILL_KINDS(X, CharaHaveSkill_, 301)           \
  PITCH_SORT_PAIR(X, SkillType, 1001)                  \
  PITCH_SORT_PAIR(X, SkillPower, 1003)                 \
  PITCH_SORT_PAIR(X, SkillName, 1005)                  \
  PITCH_SORT_PAIR(X, SkillNum, 1007)                   \
  PITCH_SORT_PAIR(X, ExchangeStartTime, 2001)          \
  PITCH_SORT_PAIR(X, ExchangePrice, 2003)              \
  PITCH_SORT_PAIR(X, ExchangeName, 2005)               \
  PITCH_SKILL_KINDS(X, ExchangeCharaSkill_, 2101)      \
  PITCH_SORT_PAIR(X, LumenboardAddTime, 3001)          \
  PITCH_SORT_PAIR(X, LumenboardRelease, 3003)          \
  PITCH_SORT_PAIR(X, LumenboardFavor, 3005)            \
  PITCH_SORT_PAIR(X, LumenboardFavorite, 3007)         \
  PITCH_SORT_PAIR(X, LumenboardRarity, 3009)           \
  PITCH_SORT_PAIR(X, CharaDetailSkillType, 4001)       \
  PITCH_SORT_PAIR(X, CharaDetailSkillName, 4003)       \
  PITCH_SORT_PAIR(X, CharaDetailSkillPower, 4005)      \
  PITCH_SORT_PAIR(X, CharaDetailSkillUseStamina, 4007) \
  PITCH_SORT_PAIR(X, CharaDetailTrainingGetTime, 5001) \
  PITCH_SORT_PAIR(X, CharaDetailTrainingType, 5003)    \
  PITCH_SORT_PAIR(X, CharaDetailTrainingLevel, 5005)   \
  X(CharaMasterDataNameAsc, 6001)                      \
  PITCH_SORT_PAIR(X, AbilityActive_Id, 7001)           \
  PITCH_SKILL_KINDS_ABILITY(X)                         \
  PITCH_SORT_PAIR(X, AbilityParamUp_Id, 8001)          \
  PITCH_SORT_PAIR(X, AbilityParamUp_Shoot, 8101)       \
  PITCH_SORT_PAIR(X, AbilityParamUp_Dribble, 8103)     \
  PITCH_SORT_PAIR(X, AbilityParamUp_Pass, 8105)        \
  PITCH_SORT_PAIR(X, AbilityParamUp_Defense, 8107)
// May stand after the list that uses it, since a macro body is expanded where the list is used,
// not where it is defined. It must still come before the enum below. It fills 7101 to 7120.
#define PITCH_SKILL_KINDS_ABILITY(X) PITCH_SKILL_KINDS(X, AbilityActive_, 7101)
// clang-format on

#define PITCH_SORT_MEMBER(name, value) name = (value),
// The fixed underlying type lets any int32_t be cast to the enum, so holding a SortProcessType
// does not prove that the value is a member.
enum class SortProcessType : int32_t { PITCH_SORT_PROCESS_TYPES(PITCH_SORT_MEMBER) };
#undef PITCH_SORT_MEMBER

// 74 pairs plus the single ascending member: 74 * 2 + 1 = 149. Adding a pair raises it by 2.
inline constexpr int32_t kSortProcessTypeCount = 149;

// Whether the value is a member.
bool IsSortProcessType(int32_t value);
// The member's name; the decimal value when the value is not a member.
std::string SortProcessTypeName(int32_t value);

}  // namespace SortProcessUtility
