#pragma once

// The sub-comparisons of the comparators that order exchange offers, board entries, abilities
// and training menus; the comparators themselves are reached through GetSortFuncByProcessType.

#include <cstdint>

#include "data/board/LumenBoardListData.h"
#include "sortfilter/sort/SortFilterObject.h"

class SkillDataActive;
class SkillDataParamUp;
namespace GameLib::TrainingData {
struct TrainingMenuContainer;
}

namespace SortProcessUtility {

using BoardEntry = LumenBoardList::CreateListUnitData;

// The offered costume's skill strength of a kind (0 when its skill is of another kind): offers
// lacking the kind last in both directions.
int32_t SortChk_ExchangeSkillAscSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                    int32_t skillType);
int32_t SortChk_ExchangeSkillDescSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                     int32_t skillType);

// Board entries: 1 when the first is greater (starts later, higher heroine id, more nodes
// left to release), -1 when less, else 0. NullObjectError for an entry missing its parts.
int32_t LMDBL_GetOrderStartTime(const BoardEntry& a, const BoardEntry& b);
int32_t LMDBL_GetOrderCharaId(const BoardEntry& a, const BoardEntry& b);
int32_t LMDBL_GetOrderLeft(const BoardEntry& a, const BoardEntry& b);

// Strength among active skills of a kind, skills of the kind first.
int32_t SortChk_ActiveSkillValAsc(int32_t skillType, const SkillDataActive& skill_1,
                                  const SkillDataActive& skill_2);
int32_t SortChk_ActiveSkillValDesc(int32_t skillType, const SkillDataActive& skill_1,
                                   const SkillDataActive& skill_2);
// Bonus of a parameter (0 shoot, 1 dribble, 2 pass, 3 technic), skills with a bonus of at
// least 1 first; MissingValueError when a table lacks the entry.
int32_t SortChk_ParamUpSkillValAsc(int32_t paramType, const SkillDataParamUp& skill_1,
                                   const SkillDataParamUp& skill_2);
int32_t SortChk_ParamUpSkillValDesc(int32_t paramType, const SkillDataParamUp& skill_1,
                                    const SkillDataParamUp& skill_2);

// Training menus, ascending: obtained time, master sort level, master sort type.
int32_t SortChk_CharaDetailTrainingSub_GetTimeAsc(
    const GameLib::TrainingData::TrainingMenuContainer& a,
    const GameLib::TrainingData::TrainingMenuContainer& b);
int32_t SortChk_CharaDetailTrainingSub_LvAsc(const GameLib::TrainingData::TrainingMenuContainer& a,
                                             const GameLib::TrainingData::TrainingMenuContainer& b);
int32_t SortChk_CharaDetailTrainingSub_TypeAsc(
    const GameLib::TrainingData::TrainingMenuContainer& a,
    const GameLib::TrainingData::TrainingMenuContainer& b);

}  // namespace SortProcessUtility
