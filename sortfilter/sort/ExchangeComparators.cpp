// The comparators of medal-exchange offers (types 2001-2006 by date, price and heroine
// reading; 2101-2120 by the strength of the offered costume's skill of one kind).

#include <array>
#include <functional>

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/exchange/MedalExchangeItem.h"
#include "data/skill/SkillDataActive.h"
#include "sortfilter/sort/ListComparators.h"
#include "sortfilter/sort/SkillLookup.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortProcessUtility {
namespace {

using MedalExchange::MedalExchangeItemContainer;
using MedalExchange::MedalExchangeItemDataM;

// The row is borrowed from the container inside the object, so the reference must not outlive it.
const MedalExchangeItemDataM& OfferOf(const SortFilterObject& object) {
  const auto& row = As<MedalExchangeItemContainer>(object)._medalExchangeItemDataM;
  if (!row) throw NullObjectError("offer without master row");
  return *row;
}
const GameLib::ObjectData& OfferedOf(const MedalExchangeItemDataM& offer) {
  if (!offer._item_obj_data) throw NullObjectError("offer without offered object");
  return *offer._item_obj_data;
}

int32_t DateKey(const MedalExchangeItemDataM& a, const MedalExchangeItemDataM& b) {
  return CompareTime(a._start_date, b._start_date);
}
int32_t PriceKey(const MedalExchangeItemDataM& a, const MedalExchangeItemDataM& b) {
  return Difference(a._use_item_num, b._use_item_num);
}
// Two absences are kept apart: an offer without a heroine throws, while a heroine without a
// reading returns an empty optional, which NameKey passes on as null.
const std::optional<std::string>& HeroineReading(const MedalExchangeItemDataM& offer) {
  const auto& heroine = OfferedOf(offer)._chara_data;
  if (!heroine) throw NullObjectError("offer of goods has no heroine reading");
  return heroine->_ruby;
}
int32_t NameKey(const MedalExchangeItemDataM& a, const MedalExchangeItemDataM& b) {
  const auto& ra = HeroineReading(a);
  const auto& rb = HeroineReading(b);
  return CompareReading(ra ? &*ra : nullptr, rb ? &*rb : nullptr);
}

using OfferKey = int32_t (*)(const MedalExchangeItemDataM&, const MedalExchangeItemDataM&);

// The first key that tells the offers apart; the last key's result as it is.
template <OfferKey First, OfferKey Second, OfferKey Third>
int32_t Keys(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const MedalExchangeItemDataM& a = OfferOf(obj_1);
  const MedalExchangeItemDataM& b = OfferOf(obj_2);
  // The order of keys also decides what can throw. In the date and price orders the heroine is
  // read only after both of those tie, so goods without one fail only then; in the name order any
  // comparison with such goods throws.
  for (const OfferKey key : {First, Second, Third})
    if (const int32_t r = key(a, b); r != 0) return r;
  return 0;
}

// The strength of the offered costume's skill when it is of kind `kind`, else 0.
float CostumeSkillValue(const MedalExchangeItemDataM& offer, int32_t kind) {
  const GameLib::ObjectData& offered = OfferedOf(offer);
  // The costume row is found by the offered heroine's id and a costume key that CharaFormat builds
  // from pose and costume.
  const auto costume = GameLib::GameMgr::GetAppearanceData(
      offered._id, StdChara::CharaFormat(offered._chara_pose, offered._chara_costume));
  if (!costume) throw MissingValueError("offered costume has no costume row");
  // The shared pointer is held in a local because the active view below is a reference into the
  // skill.
  const auto skill = SkillOf(costume->_skill_id);
  // The class is checked before the kind, so a costume whose skill is not active throws even when
  // another kind is asked for.
  const SkillDataActive& active = ActiveOf(*skill);
  return active.GetSkillType() == kind ? static_cast<float>(active.GetSkillVal()) : 0.0f;
}

template <int32_t Kind>
int32_t SkillAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const MedalExchangeItemDataM& a = OfferOf(obj_1);
  const MedalExchangeItemDataM& b = OfferOf(obj_2);
  const int32_t r = SortChk_ExchangeSkillAscSub(obj_1, obj_2, Kind);
  // Two offers that both lack the kind have value 0 each, so they meet here and are ordered by
  // heroine reading.
  return r != 0 ? r : NameKey(a, b);
}
// Written out instead of negating SkillAsc, which would move offers lacking the kind to the front.
// The reading is negated by hand, so ties run backwards as well.
template <int32_t Kind>
int32_t SkillDesc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const MedalExchangeItemDataM& a = OfferOf(obj_1);
  const MedalExchangeItemDataM& b = OfferOf(obj_2);
  const int32_t r = SortChk_ExchangeSkillDescSub(obj_1, obj_2, Kind);
  return r != 0 ? r : -NameKey(a, b);
}

// Gives each direction its own function for one kind, unlike the date, price and name pairs built
// from a single ascending function.
#define PITCH_EXCHANGE_SKILL(key, kind)                                      \
  SortFuncEntry{SortProcessType::key##Asc, &SkillAsc<kind>}, SortFuncEntry { \
    SortProcessType::key##Desc, &SkillDesc<kind>                             \
  }

// The parentheses round Keys protect the commas of its template arguments from the macro.
const std::array kExchangeComparators{
    PITCH_SORT_ASC_DESC(ExchangeStartTime, (Keys<DateKey, PriceKey, NameKey>)),
    PITCH_SORT_ASC_DESC(ExchangePrice, (Keys<PriceKey, DateKey, NameKey>)),
    PITCH_SORT_ASC_DESC(ExchangeName, (Keys<NameKey, PriceKey, DateKey>)),
    PITCH_SORT_BY_SKILL_KIND(PITCH_EXCHANGE_SKILL, ExchangeCharaSkill_),
};

#undef PITCH_EXCHANGE_SKILL

}  // namespace

// Only a view of the static table is handed out; nothing is copied.
std::span<const SortFuncEntry> ExchangeComparators() {
  return kExchangeComparators;
}

int32_t SortChk_ExchangeSkillAscSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                    int32_t skillType) {
  // Strengths 30, 0 and 10 come out as 10, 30, 0.
  return CompareKindValueAsc(CostumeSkillValue(OfferOf(obj_1), skillType),
                             CostumeSkillValue(OfferOf(obj_2), skillType));
}

int32_t SortChk_ExchangeSkillDescSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                     int32_t skillType) {
  // The same strengths come out as 30, 10, 0: once negated, 0 falls behind the positive values
  // without special handling.
  return -CompareValue(CostumeSkillValue(OfferOf(obj_1), skillType),
                       CostumeSkillValue(OfferOf(obj_2), skillType));
}

}  // namespace SortProcessUtility
