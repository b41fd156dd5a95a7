// The comparators of a heroine's costume abilities: the active-skill tab (types 7001-7002 by
// costume, 7101-7120 by the strength of one skill kind) and the parameter-up tab (8001-8002 by
// skill id, 8101-8108 by one parameter's bonus).

#include <array>
#include <charconv>
#include <string>

#include "data/ability/AbilityData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataParamUp.h"
#include "sortfilter/sort/ListComparators.h"
#include "sortfilter/sort/SkillLookup.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortProcessUtility {
namespace {

using Chara::Appearance::Ability::AbilityData;
using Chara::Appearance::Ability::ActiveSkillAbilityData;
using Chara::Appearance::Ability::ParamUpSkillAbilityData;

// The list may hold its abilities by the base or a derived class (the filter bits read the
// derived ones).
const AbilityData& AbilityOf(const SortFilterObject& object) {
  if (const auto* active = object.TryGet<ActiveSkillAbilityData>()) return *active;
  if (const auto* up = object.TryGet<ParamUpSkillAbilityData>()) return *up;
  if (const auto* ability = object.TryGet<AbilityData>()) return *ability;
  // An absent object also ends here, as do objects of unrelated classes.
  throw NullObjectError("object is not an ability");
}
// The cast looks at the ability's real class, so an active-skill ability held as plain AbilityData
// is accepted, while a parameter-up one throws.
const ActiveSkillAbilityData& ActiveAbilityOf(const SortFilterObject& object) {
  const auto* active = dynamic_cast<const ActiveSkillAbilityData*>(&AbilityOf(object));
  if (!active) throw NullObjectError("ability is not an active-skill ability");
  return *active;
}

int32_t CostumeNumber(const ActiveSkillAbilityData& ability) {
  const auto& costume = ability.GetCharaAppearanceDataM();
  if (!costume) throw NullObjectError("ability without costume row");
  // The named copy keeps the characters alive while from_chars reads them and while its end
  // pointer is compared below.
  const std::string key = costume->Appearance();
  int32_t number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be a number that fits int32_t: "12" gives 12, while "", "12a" and an
  // overflowing value throw.
  if (error != std::errc() || end != key.data() + key.size())
    throw MissingValueError("costume key \"" + key + "\" is not a number");
  return number;
}

// Orders by costume number, with the skill id deciding between abilities of the same costume. Both
// objects must be active-skill abilities with a costume row.
int32_t CostumeIdAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const ActiveSkillAbilityData& a = ActiveAbilityOf(obj_1);
  const ActiveSkillAbilityData& b = ActiveAbilityOf(obj_2);
  const int32_t r = CompareValue(CostumeNumber(a), CostumeNumber(b));
  return r != 0 ? r : Difference(a.GetSkillId(), b.GetSkillId());
}

// Reads the id from the ability's master row, where the family comparators below look their skill
// up through GetSkillId().
int32_t MasterSkillId(const AbilityData& ability) {
  if (!ability._abilityDataM) throw NullObjectError("ability without master row");
  return ability._abilityDataM->SkillId;
}
int32_t ParamUpIdAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  return Difference(MasterSkillId(AbilityOf(obj_1)), MasterSkillId(AbilityOf(obj_2)));
}

using ActiveVal = int32_t (*)(int32_t, const SkillDataActive&, const SkillDataActive&);
using ParamUpVal = int32_t (*)(int32_t, const SkillDataParamUp&, const SkillDataParamUp&);

// Val already carries its own direction, so Sign turns only the tie-break and must agree with Val.
// With equal strengths and costumes 3 and 5, the ascending member puts costume 3 first and the
// descending one costume 5. The tie-break also orders pairs in which neither skill is of the kind.
template <ActiveVal Val, int32_t Kind, int32_t Sign>
int32_t ActiveFamily(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const auto skill_1 = SkillOf(AbilityOf(obj_1).GetSkillId());
  const auto skill_2 = SkillOf(AbilityOf(obj_2).GetSkillId());
  const int32_t r = Val(Kind, ActiveOf(*skill_1), ActiveOf(*skill_2));
  // The costume is read only on a tie, so a missing costume row or a key that is no number fails
  // just those comparisons.
  return r != 0 ? r : Sign * CostumeIdAsc(obj_1, obj_2);
}

// Works as ActiveFamily does, with the master row's skill id as tie-break. That row is needed only
// when the bonuses tie.
template <ParamUpVal Val, int32_t Param, int32_t Sign>
int32_t ParamUpFamily(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const auto skill_1 = SkillOf(AbilityOf(obj_1).GetSkillId());
  const auto skill_2 = SkillOf(AbilityOf(obj_2).GetSkillId());
  const int32_t r = Val(Param, ParamUpOf(*skill_1), ParamUpOf(*skill_2));
  return r != 0 ? r : Sign * ParamUpIdAsc(obj_1, obj_2);
}

// Expands to two table entries, pairing the ascending value function with 1 and the descending one
// with -1. Changing one without the other would make ties run against the main order.
#define PITCH_ABILITY_ACTIVE(key, kind)                                                         \
  SortFuncEntry{SortProcessType::key##Asc, &ActiveFamily<&SortChk_ActiveSkillValAsc, kind, 1>}, \
      SortFuncEntry {                                                                           \
    SortProcessType::key##Desc, &ActiveFamily<&SortChk_ActiveSkillValDesc, kind, -1>            \
  }
// The param number is the key under which Bonus looks up the skill's value.
#define PITCH_ABILITY_PARAM_UP(key, param)                                                         \
  SortFuncEntry{SortProcessType::key##Asc, &ParamUpFamily<&SortChk_ParamUpSkillValAsc, param, 1>}, \
      SortFuncEntry {                                                                              \
    SortProcessType::key##Desc, &ParamUpFamily<&SortChk_ParamUpSkillValDesc, param, -1>            \
  }

const std::array kAbilityComparators{
    PITCH_SORT_ASC_DESC(AbilityActive_Id, CostumeIdAsc),
    PITCH_SORT_BY_SKILL_KIND(PITCH_ABILITY_ACTIVE, AbilityActive_),
    PITCH_SORT_ASC_DESC(AbilityParamUp_Id, ParamUpIdAsc),
    PITCH_ABILITY_PARAM_UP(AbilityParamUp_Shoot, 0),
    PITCH_ABILITY_PARAM_UP(AbilityParamUp_Dribble, 1),
    PITCH_ABILITY_PARAM_UP(AbilityParamUp_Pass, 2),
    PITCH_ABILITY_PARAM_UP(AbilityParamUp_Defense, 3),
};
// 2 costume entries, 20 for the ten skill kinds, 2 id entries and 8 for the four parameters make
// 32. An entry dropped or added by mistake stops the build.
static_assert(kAbilityComparators.size() == 32);

#undef PITCH_ABILITY_ACTIVE
#undef PITCH_ABILITY_PARAM_UP

// The strength order of two skills of the kind, `sign` 1 ascending, -1 descending; skills of
// the kind before the others.
int32_t ActiveSkillVal(int32_t kind, const SkillDataActive& a, const SkillDataActive& b,
                       int32_t sign) {
  const bool has_a = a.GetSkillType() == kind;
  const bool has_b = b.GetSkillType() == kind;
  // For values 30 and 50 this is negative ascending and positive descending.
  if (has_a && has_b) return sign * CompareValue(a._val, b._val);
  // No sign is applied here, so skills of the kind lead in both directions; two skills without it
  // tie.
  return has_a ? -1 : (has_b ? 1 : 0);
}

// A bonus with no entry is a failure, unlike a stored 0, which merely sorts behind the positive
// ones.
int32_t Bonus(const SkillDataParamUp& skill, int32_t param) {
  if (!skill._param.contains(param))
    throw MissingValueError("skill " + std::to_string(skill._skill_id) + " has no bonus " +
                            std::to_string(param));
  return skill.GetParam(param);
}
int32_t ParamUpSkillVal(int32_t param, const SkillDataParamUp& a, const SkillDataParamUp& b,
                        int32_t sign) {
  // An unknown parameter ties every pair, leaving the order to the caller's tie-break.
  if (param < 0 || param > 3) return 0;
  // Both bonuses are read before any comparison, so a missing one throws whichever side it is on.
  const int32_t va = Bonus(a, param);
  const int32_t vb = Bonus(b, param);
  // Only bonuses of 1 or more count as present. Bonuses 5 and 0 give -1 in either direction, while
  // 0 and -2 tie.
  if (va >= 1 && vb >= 1) return sign * CompareValue(va, vb);
  return va >= 1 ? -1 : (vb >= 1 ? 1 : 0);
}

}  // namespace

// The span points into the table at namespace scope, so callers may keep it.
std::span<const SortFuncEntry> AbilityComparators() {
  return kAbilityComparators;
}

// The direction is fixed per function, not passed in, so that its address fits the ActiveVal
// template argument of ActiveFamily.
int32_t SortChk_ActiveSkillValAsc(int32_t skillType, const SkillDataActive& skill_1,
                                  const SkillDataActive& skill_2) {
  return ActiveSkillVal(skillType, skill_1, skill_2, 1);
}
int32_t SortChk_ActiveSkillValDesc(int32_t skillType, const SkillDataActive& skill_1,
                                   const SkillDataActive& skill_2) {
  return ActiveSkillVal(skillType, skill_1, skill_2, -1);
}
int32_t SortChk_ParamUpSkillValAsc(int32_t paramType, const SkillDataParamUp& skill_1,
                                   const SkillDataParamUp& skill_2) {
  return ParamUpSkillVal(paramType, skill_1, skill_2, 1);
}
// Turns the order among positive bonuses only; skills without one still come last.
int32_t SortChk_ParamUpSkillValDesc(int32_t paramType, const SkillDataParamUp& skill_1,
                                    const SkillDataParamUp& skill_2) {
  return ParamUpSkillVal(paramType, skill_1, skill_2, -1);
}

}  // namespace SortProcessUtility
