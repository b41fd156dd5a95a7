// The comparators of the skill mixer's skill records (types 1001-1008): passive kind, bonus
// sum, item reading, held count; each ends on the item id.

#include <array>
#include <string>

#include "data/item/ItemData.h"
#include "data/skill/SkillDataPassive.h"
#include "display/DisplayServices.h"
#include "sortfilter/sort/SkillLookup.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortProcessUtility {
namespace {

// Key alone decides unless it returns 0; then the item id does. Records with the same item id
// compare 0.
template <int32_t (*Key)(const SkillData& a, const SkillData& b)>
int32_t ThenItemId(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const SkillData& a = As<SkillData>(obj_1);
  const SkillData& b = As<SkillData>(obj_2);
  const int32_t r = Key(a, b);
  return r != 0 ? r : Difference(a._item_id, b._item_id);
}

// Both records must be passive skills; PassiveOf throws InvalidCastError for another class.
int32_t KindKey(const SkillData& a, const SkillData& b) {
  return CompareValue(PassiveOf(a)._skill_type, PassiveOf(b)._skill_type);
}
int32_t PowerKey(const SkillData& a, const SkillData& b) {
  return CompareValue(PassiveOf(a).GetParamSum(), PassiveOf(b).GetParamSum());
}

// A missing item row throws here, so NameKey never dereferences null.
std::shared_ptr<const ItemManager::ItemData> ItemOf(const SkillData& skill) {
  auto item = ItemManager::GetItemData(skill._item_id);
  if (!item) throw MissingValueError("no item row " + std::to_string(skill._item_id));
  return item;
}
int32_t NameKey(const SkillData& a, const SkillData& b) {
  // The item rows are temporaries that live until the whole call ends. Storing these addresses
  // first and comparing later could leave them dangling.
  return CompareReading(&ItemOf(a)->_item_ruby, &ItemOf(b)->_item_ruby);
}
int32_t HeldKey(const SkillData& a, const SkillData& b) {
  const DisplayServices& items = DisplayServices::Get();
  // Counts are looked up by the item id as decimal text at each comparison, so they must not
  // change during a sort, or the order would contradict itself.
  return CompareValue(items.GetItemNum(std::to_string(a._item_id)),
                      items.GetItemNum(std::to_string(b._item_id)));
}

const std::array kSkillComparators{
    PITCH_SORT_ASC_DESC(SkillType, ThenItemId<KindKey>),
    PITCH_SORT_ASC_DESC(SkillPower, ThenItemId<PowerKey>),
    PITCH_SORT_ASC_DESC(SkillName, ThenItemId<NameKey>),
    PITCH_SORT_ASC_DESC(SkillNum, ThenItemId<HeldKey>),
};

}  // namespace

// The table has static storage, so the span stays usable after the return.
std::span<const SortFuncEntry> SkillComparators() {
  return kSkillComparators;
}

}  // namespace SortProcessUtility
