/*
 * Fills the unit fields for sets priced by scout master rows. InitGachaData narrows the general
 * set pointer to the unit's own type, and the later Init steps read rows through it, leaving their
 * fields alone when the cast failed or the row is absent. The normal unit can get single,
 * second-item, discount and multi buttons, while the kickoff unit works from the multi row. Those
 * two share the template helpers below, so a change there reaches both.
 */
#include "scout/menu/unit/GachaVer5UnitDataScout.h"

#include "scout/menu/data/masters/ScoutDataM.h"

namespace {

// Used in two decisions: InitSubItemId swaps in the ticket item for it, and MultiPaidHearts turns
// on the compensation flag.
constexpr int32_t kPaidHeartItemId = 2;

// The multi draw of a normal or kickoff set at the set's price (first-try aware).
template <class Set>
GachaVer5UnitData::Play MultiPlay(const Set& set, const Gacha::ScoutDataM& row) {
  return {GameLib::ScoutPlayData::FreeType::None,
          1,
          1,
          row._num,
          row._scout_id,
          row._set_id,
          set.GetNeedItemId_Multi(),
          set.GetNeedItemNum_Multi()};
}

// The multi row is checked before its price is asked for, so a set without a multi draw answers
// false.
template <class Set>
bool MultiPaidHearts(const Set* set) {
  return set && set->GetScoutDataM_Mluti() && set->GetNeedItemId_Multi() == kPaidHeartItemId;
}

}  // namespace

void GachaVer5UnitData_Normal::InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) {
  // Cast first, since the move empties the parameter. A null _set is allowed and simply leaves the
  // later fields unfilled.
  _set = std::dynamic_pointer_cast<GachaVer5Data_Normal>(gacha_data);
  _gachaData = std::move(gacha_data);
}

// Reads _set and its single row unchecked. It is called from the single button's function, which
// is made only after both were found.
GameLib::ScoutPlayData::FreeType GachaVer5UnitData_Normal::SingleFreeType() const {
  const auto row = _set->GetScoutDataM_Single();
  if (row->IsFriend() || row->IsTicket()) return GameLib::ScoutPlayData::FreeType::None;
  return FreeTypeNow();
}

void GachaVer5UnitData_Normal::InitGachaBtnData_Single() {
  const auto row = _set ? _set->GetScoutDataM_Single() : nullptr;
  if (!row) return;
  const int32_t item = _set->GetNeedItemId_Single();
  const int32_t num = _set->GetNeedItemNum_Single();
  // Item and amount are captured now, so the price stays as it was at Init, while the free type is
  // worked out on each run. The bare this means the function must not outlive the unit.
  _gachaBtnData_Single = MakeBtn(item, num, [this, row, item, num] {
    return Play{SingleFreeType(), 1, 1, row->_num, row->_scout_id, row->_set_id, item, num};
  });
}

void GachaVer5UnitData_Normal::InitGachaBtnData_Single2() {
  const auto row = _set ? _set->GetScoutDataM_Single() : nullptr;
  // An item id of -1 means the row has no second price.
  if (!row || row->_need_item2_id == -1) return;
  _gachaBtnData_Single2 =
      MakeFixedBtn(Play{GameLib::ScoutPlayData::FreeType::None, 1, 1, row->_num, row->_scout_id,
                        row->_set_id, row->_need_item2_id, row->_need_num2});
}

void GachaVer5UnitData_Normal::InitGachaBtnData_SingleDiscount() {
  const auto row = _set ? _set->GetScoutDataM_Single() : nullptr;
  const auto discount = _set ? _set->GetGachaDiscountDataM() : nullptr;
  if (!row || !discount) return;
  // The play stops at the set id, leaving item and amount at their defaults; the discount data
  // travels beside it.
  _gachaBtnData_SingleDiscount = MakeDiscountBtn(
      *discount, _set->GetGachaDiscountDataI().get(),
      Play{GameLib::ScoutPlayData::FreeType::None, 1, 1, row->_num, row->_scout_id, row->_set_id});
}

void GachaVer5UnitData_Normal::InitGachaBtnData_Multi() {
  const auto row = _set ? _set->GetScoutDataM_Mluti() : nullptr;
  if (!row) return;
  _gachaBtnData_Multi = MakeFixedBtn<GachaVer5BtnVariableData>(MultiPlay(*_set, *row));
  _gachaBtnData_Multi->SetTryNum(row->_num);
}

void GachaVer5UnitData_Normal::InitDetailUrl() {
  const auto row = _set ? _set->GetScoutDataM_UseCommonData() : nullptr;
  // Friend sets get no detail link, so _detailUrl keeps its earlier value for them.
  if (row && !row->IsFriend()) _detailUrl = SetIdUrl(kDetailUrl, row->_set_id);
}

void GachaVer5UnitData_Normal::InitSubItemId() {
  const auto row = _set ? _set->GetScoutDataM_UseCommonData() : nullptr;
  if (!row) return;
  // A row paid with paid hearts shows the ticket item whatever its second item is; other rows let
  // SubItemId choose from their two items.
  _subItemId = row->_need_item_id == kPaidHeartItemId
                   ? kTicketItemId
                   : SubItemId(row->_need_item_id, row->_need_item2_id);
}

void GachaVer5UnitData_Normal::InitDetailStr() {
  if (const auto row = _set ? _set->GetScoutDataM_UseCommonData() : nullptr) {
    _detailStr = row->_disp_text;
  }
}

void GachaVer5UnitData_Normal::InitCompensation() {
  _isCompensation = MultiPaidHearts(_set.get());
}

bool GachaVer5UnitData_Normal::IsUseFreeScout() const {
  const auto row = _set ? _set->GetScoutDataM_Single() : nullptr;
  // Goes by the item written in the row, not by GetNeedItemId_Single. A set without a single row
  // answers false.
  return row && row->_need_item_id == kHeartTotalItemId;
}

bool GachaVer5UnitData_Normal::IsTwincle() const {
  return _set && _set->GetGachaIdType() == GachaVer5Data::GachaIdType::Event;
}

void GachaVer5UnitData_Kickoff::InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) {
  _set = std::dynamic_pointer_cast<GachaVer5Data_Kickoff>(gacha_data);
  _gachaData = std::move(gacha_data);
}

void GachaVer5UnitData_Kickoff::InitGachaBtnData_Multi() {
  const auto row = _set ? _set->GetScoutDataM_Mluti() : nullptr;
  if (!row) return;
  _gachaBtnData_Multi = MakeFixedBtn<GachaVer5BtnVariableData>(MultiPlay(*_set, *row));
  _gachaBtnData_Multi->SetTryNum(row->_num);
}

void GachaVer5UnitData_Kickoff::InitDetailUrl() {
  // Kickoff sets take both link and text from the multi row, and the link opens the normal kind's
  // page. Friend rows get no link here either.
  const auto row = _set ? _set->GetScoutDataM_Mluti() : nullptr;
  if (row && !row->IsFriend()) {
    _detailUrl = SetIdUrl(GachaVer5UnitData_Normal::kDetailUrl, row->_set_id);
  }
}

void GachaVer5UnitData_Kickoff::InitDetailStr() {
  if (const auto row = _set ? _set->GetScoutDataM_Mluti() : nullptr) _detailStr = row->_disp_text;
}

void GachaVer5UnitData_Kickoff::InitTimeLimit() {
  // Without response data both fields keep their earlier values. They are copied together so that
  // the flag and the end time come from the same response.
  const auto state = _set ? _set->GetResponseData() : nullptr;
  if (!state) return;
  _timeLimit = state->_end_time;
  _isUseTimwLimit = state->_is_use_time_limit;
}

void GachaVer5UnitData_Kickoff::InitCompensation() {
  _isCompensation = MultiPaidHearts(_set.get());
}

void GachaVer5UnitData_Sora::InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) {
  _set = std::dynamic_pointer_cast<GachaVer5Data_Sora>(gacha_data);
  _gachaData = std::move(gacha_data);
}

void GachaVer5UnitData_Sora::InitGachaBtnData_Single() {
  const auto row = _set ? _set->GetScoutDataM() : nullptr;
  if (!row) return;
  // The single step stores its button in _gachaBtnData_Sora, not in _gachaBtnData_Single, so code
  // that reads the usual single field will not find it there.
  _gachaBtnData_Sora =
      MakeFixedBtn(Play{GameLib::ScoutPlayData::FreeType::None, 1, 1, row->_num, row->_scout_id,
                        row->_set_id, row->_need_item_id, row->_need_num});
}

void GachaVer5UnitData_Sora::InitDetailUrl() {
  if (const auto row = _set ? _set->GetScoutDataM() : nullptr) {
    // This is the class's own kDetailUrl, a different page from the constant of the same name in
    // the normal unit.
    _detailUrl = SetIdUrl(kDetailUrl, row->_set_id);
  }
}

void GachaVer5UnitData_Sora::InitDetailStr() {
  if (const auto row = _set ? _set->GetScoutDataM() : nullptr) _detailStr = row->_disp_text;
}
