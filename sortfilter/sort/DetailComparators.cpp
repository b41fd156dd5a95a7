// The comparators of the character detail's tabs: skill items (types 4001-4008, item rows
// whose effect is a skill) and training menus (5001-5006).

#include <array>
#include <string>

#include "data/item/ItemData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataPassive.h"
#include "data/training/TrainingMenuParam.h"
#include "data/training/TrainingUserData.h"
#include "sortfilter/sort/ListComparators.h"
#include "sortfilter/sort/SkillLookup.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortProcessUtility {
namespace {

using GameLib::TrainingData::TrainingMenuContainer;
using ItemManager::ItemData;

// The effect of these item rows is the skill id, so it serves as the last key. Two items granting
// the same skill compare 0.
int32_t EffectDiff(const ItemData& a, const ItemData& b) {
  return Difference(a._effect, b._effect);
}

// Category x 10000 + kind: active skills first, each category by kind.
int64_t KindKey(const SkillData& skill) {
  // A skill that is not active must be a passive one, or PassiveOf throws InvalidCastError.
  const int32_t kind =
      skill.IsActive() ? ActiveOf(skill)._skill_type : PassiveOf(skill)._skill_type;
  // Category 1 with kind 12 gives 10012, and category 2 with kind 3 gives 20003. Kinds must stay
  // below 10000, or they would run into the next category. Widening comes before the
  // multiplication.
  return int64_t{skill._skill_category} * 10000 + kind;
}

int32_t SkillTypeAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const ItemData& a = As<ItemData>(obj_1);
  const ItemData& b = As<ItemData>(obj_2);
  // The skills returned by SkillOf are temporaries that live until this statement ends, long
  // enough for KindKey to read them.
  const int32_t r = CompareValue(KindKey(*SkillOf(a._effect)), KindKey(*SkillOf(b._effect)));
  return r != 0 ? r : EffectDiff(a, b);
}

// The name and strength keys put a missing or foreign object second instead of failing.
int32_t SkillNameAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const ItemData* a = obj_1.TryGet<ItemData>();
  const ItemData* b = obj_2.TryGet<ItemData>();
  if (!a || !b) return 1;
  const int32_t r = CompareReading(&a->_item_ruby, &b->_item_ruby);
  return r != 0 ? r : EffectDiff(*a, *b);
}

int32_t SkillPowerAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const ItemData* a = obj_1.TryGet<ItemData>();
  const ItemData* b = obj_2.TryGet<ItemData>();
  if (!a || !b) return 1;
  // The shared pointers are kept in locals because PassiveOf and ActiveOf return references into
  // the skills.
  const auto sa = SkillOf(a->_effect);
  const auto sb = SkillOf(b->_effect);
  const int32_t by_category = CompareValue(sa->_skill_category, sb->_skill_category);
  if (by_category != 0) return by_category;
  int32_t r = 0;
  // Only the first skill's class is tested, as the categories are equal by now. Should the second
  // be of another class, its view throws instead of being misread. A skill that is neither passive
  // nor active leaves r at 0, and the effect decides.
  if (sa->IsPassive())
    r = CompareValue(PassiveOf(*sa).GetParamSum(), PassiveOf(*sb).GetParamSum());
  else if (sa->IsActive())
    r = CompareValue(ActiveOf(*sa)._val, ActiveOf(*sb)._val);
  return r != 0 ? r : EffectDiff(*a, *b);
}

int32_t SkillUseStaminaAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const ItemData& a = As<ItemData>(obj_1);
  const ItemData& b = As<ItemData>(obj_2);
  const auto sa = SkillOf(a._effect);
  const auto sb = SkillOf(b._effect);
  const int32_t by_category = CompareValue(sa->_skill_category, sb->_skill_category);
  if (by_category != 0) return by_category;
  // Stamina cost is compared for active skills only; other skills of one category tie here and
  // follow the skill id.
  const int32_t r = sa->IsActive() ? CompareValue(ActiveOf(*sa).GetSkillStaminaCost(),
                                                  ActiveOf(*sb).GetSkillStaminaCost())
                                   : 0;
  return r != 0 ? r : EffectDiff(a, b);
}

// Only the time key needs the user copy. In the type and level orders time comes last, so a menu
// without the copy throws only when type and level both tie.
const GameLib::TrainingData::TrainingUserData::TrainingMenu& UserCopyOf(
    const TrainingMenuContainer& menu) {
  if (!menu._userData) throw NullObjectError("training menu without its user copy");
  return *menu._userData;
}
// Needed by the level and type keys, which read the master row and not the user copy.
const GameLib::TrainingData::TrainingMenuParam& MasterOf(const TrainingMenuContainer& menu) {
  if (!menu._masterData) throw NullObjectError("training menu without its master row");
  return *menu._masterData;
}

using MenuKey = int32_t (*)(const TrainingMenuContainer&, const TrainingMenuContainer&);

// The keys are template arguments, so each order of keys becomes a plain function that a table
// entry can point to.
template <MenuKey First, MenuKey Second, MenuKey Third>
int32_t MenuKeys(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const TrainingMenuContainer& a = As<TrainingMenuContainer>(obj_1);
  const TrainingMenuContainer& b = As<TrainingMenuContainer>(obj_2);
  // Later keys run only on a tie. In the type order, menus of type 2 with levels 3 and 1 tie on
  // type, the level gives 1, and the times are never read.
  for (const MenuKey key : {First, Second, Third})
    if (const int32_t r = key(a, b); r != 0) return r;
  // Menus equal in all three keys compare 0; there is no id to separate them.
  return 0;
}

// These point to functions defined further down and declared in ListComparators.h; being constant
// expressions, they can serve as template arguments of MenuKeys.
constexpr MenuKey kTime = &SortChk_CharaDetailTrainingSub_GetTimeAsc;
constexpr MenuKey kLv = &SortChk_CharaDetailTrainingSub_LvAsc;
constexpr MenuKey kType = &SortChk_CharaDetailTrainingSub_TypeAsc;

// The extra parentheses round MenuKeys keep the commas of its template arguments from splitting
// the macro's arguments.
const std::array kDetailComparators{
    PITCH_SORT_ASC_DESC(CharaDetailSkillType, SkillTypeAsc),
    PITCH_SORT_ASC_DESC(CharaDetailSkillName, SkillNameAsc),
    PITCH_SORT_ASC_DESC(CharaDetailSkillPower, SkillPowerAsc),
    PITCH_SORT_ASC_DESC(CharaDetailSkillUseStamina, SkillUseStaminaAsc),
    PITCH_SORT_ASC_DESC(CharaDetailTrainingGetTime, (MenuKeys<kTime, kLv, kType>)),
    PITCH_SORT_ASC_DESC(CharaDetailTrainingType, (MenuKeys<kType, kLv, kTime>)),
    PITCH_SORT_ASC_DESC(CharaDetailTrainingLevel, (MenuKeys<kLv, kType, kTime>)),
};

}  // namespace

// The span refers to a table with static storage, so it stays valid after the call and the caller
// owns nothing.
std::span<const SortFuncEntry> DetailComparators() {
  return kDetailComparators;
}

int32_t SortChk_CharaDetailTrainingSub_GetTimeAsc(const TrainingMenuContainer& a,
                                                  const TrainingMenuContainer& b) {
  return CompareTime(UserCopyOf(a)._get_time, UserCopyOf(b)._get_time);
}

int32_t SortChk_CharaDetailTrainingSub_LvAsc(const TrainingMenuContainer& a,
                                             const TrainingMenuContainer& b) {
  return CompareValue(MasterOf(a)._sort_lv, MasterOf(b)._sort_lv);
}

int32_t SortChk_CharaDetailTrainingSub_TypeAsc(const TrainingMenuContainer& a,
                                               const TrainingMenuContainer& b) {
  return CompareValue(MasterOf(a)._sort_type, MasterOf(b)._sort_type);
}

}  // namespace SortProcessUtility
