#pragma once

// The sub-comparisons of the comparators that order player cards and heroine master rows;
// the comparators themselves are reached through GetSortFuncByProcessType.

#include <cstdint>

#include "sortfilter/sort/SortFilterObject.h"

namespace StdChara {
class CharaDataEx;
}

namespace SortProcessUtility {

// 0 for a card in the priority deck, lowest deck number + 100 for another deck member,
// facility type + 200 for club staff, 999 for a free card. Throws NullObjectError while the
// club data is not loaded and the card is in no deck.
int32_t SortChk_CharaAffiliationSub(const StdChara::CharaDataEx& card);
// Injury end (later first), condition (higher last), next recovery (later first); 0 unless
// both objects are player cards of PLAYER heroines.
int32_t SortChk_CharaConditionSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2);
// Best owned skill of a kind: cards lacking it (value 0) after the others in both directions.
int32_t SortChk_CharaHaveSkillAscSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                     int32_t skillType);
int32_t SortChk_CharaHaveSkillDeskSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                      int32_t skillType);

}  // namespace SortProcessUtility
