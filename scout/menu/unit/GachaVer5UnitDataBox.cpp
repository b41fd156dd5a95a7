/*
 * Turns the current row of a counted set into what a unit shows: draw buttons with their play
 * requests, detail links, text, sub item and the number left. InitGachaData has to run before the
 * other Init steps, because they read the typed set pointer it stores. InitSoldOut has to run
 * before the button steps, which make nothing while its flag is set. Links, text and sub item
 * ignore that flag, so a sold-out set still fills them.
 */
#include "scout/menu/unit/GachaVer5UnitDataBox.h"

#include "display/sprite/DelaySprite.h"
#include "scout/menu/data/ScoutStock.h"

void GachaVer5UnitData_LumenTown::InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) {
  // The cast comes before the move, which leaves the parameter empty. A set of another type gives
  // a null _set, and InitSoldOut then counts it as sold out.
  _set = std::dynamic_pointer_cast<GachaVer5Data_DiscountBox>(gacha_data);
  _gachaData = std::move(gacha_data);
}

void GachaVer5UnitData_LumenTown::InitSoldOut() {
  _isSoldOut = !_set || _set->GetRemainNum() < 1;
}

// A non-null result also proves that _set is non-null, so the button steps need just this one
// check before they use the set.
std::shared_ptr<const Gacha::BoxDataM> GachaVer5UnitData_LumenTown::OpenRow() const {
  return _isSoldOut || !_set ? nullptr : _set->GetBoxDataM();
}

// Reads _set and its row unchecked, so call it only after OpenRow has returned a row. The set id
// goes in twice: the scout-master units pass a scout id and then a set id in these two places.
GachaVer5UnitData::Play GachaVer5UnitData_LumenTown::BoxPlay(int32_t item_id,
                                                             int32_t item_num) const {
  const auto row = _set->GetBoxDataM();
  return {GameLib::ScoutPlayData::FreeType::None,
          1,
          1,
          row->_num,
          row->_set_id,
          row->_set_id,
          item_id,
          item_num};
}

void GachaVer5UnitData_LumenTown::InitGachaBtnData_Single() {
  const auto row = OpenRow();
  if (!row) return;
  const Play play = BoxPlay(row->_need_item_id, row->_need_num);
  // The price is fixed now, but SingleFreeType is asked each time the function runs, so the free
  // state is that of the moment. The function holds a bare this and must not outlive the unit.
  _gachaBtnData_Single = MakeBtn(row->_need_item_id, row->_need_num, [this, play] {
    Play now = play;
    now.free_type = SingleFreeType();
    return now;
  });
}

void GachaVer5UnitData_LumenTown::InitGachaBtnData_Single2() {
  const auto row = OpenRow();
  // An item id of -1 means that the row has no second way to pay.
  if (!row || row->_need_item2_id == -1) return;
  _gachaBtnData_Single2 = MakeFixedBtn(BoxPlay(row->_need_item2_id, row->_need_num2));
}

void GachaVer5UnitData_LumenTown::InitGachaBtnData_SingleDiscount() {
  const auto row = OpenRow();
  // The discount is looked up only for an open row, so a non-null discount also means that _set
  // may be used below.
  const auto discount = row ? _set->GetGachaDiscountDataM() : nullptr;
  if (!discount) return;
  // The play starts with item 0 and amount 0 instead of the row's normal price; the discount data
  // is handed over beside it.
  _gachaBtnData_SingleDiscount =
      MakeDiscountBtn(*discount, _set->GetGachaDiscountDataI().get(), BoxPlay(0, 0));
}

void GachaVer5UnitData_LumenTown::InitDetailUrl() {
  if (const auto row = _set ? _set->GetBoxDataM() : nullptr) {
    _detailUrl = SetIdUrl(row->_help_url, row->_set_id);
  }
}

void GachaVer5UnitData_LumenTown::InitDetailUrl2() {
  if (const auto row = _set ? _set->GetBoxDataM() : nullptr) {
    _detailUrl2 = RemainUrl(row->_box_remain_url, row->_set_id, _set->GetToken());
  }
}

void GachaVer5UnitData_LumenTown::InitSubItemId() {
  if (const auto row = _set ? _set->GetBoxDataM() : nullptr) {
    _subItemId = SubItemId(row->_need_item_id, row->_need_item2_id);
  }
}

void GachaVer5UnitData_LumenTown::InitDetailStr() {
  if (const auto row = _set ? _set->GetBoxDataM() : nullptr) _detailStr = row->_disp_text;
}

void GachaVer5UnitData_LumenTown::InitRequiredNum() {
  if (_set) _requiredNum = _set->GetRemainNum();
}

std::shared_ptr<engine::Sprite> GachaVer5UnitData_LumenTown::GetSpriteSoldOut() const {
  // SoldOutName is virtual, so the gold box uses this same method and gets its own picture from
  // the same sheet.
  return DelaySprite::GetSprite(kSoldOutSheet, SoldOutName());
}

void GachaVer5UnitData_GoldBox::InitGachaBtnData_Multi() {
  const auto row = OpenRow();
  if (!row || row->_need_item_id == -1) return;
  // A count of 0 means no multi draw is offered. Otherwise the play asks for the items of all
  // tries together: a count of 7 at 30 items each asks for 210, and the play's three counts become
  // 7.
  const int32_t count =
      BoxMultiTries(_set->GetRemainNum(), ScoutStock::GetStock(row->_need_item_id), row->_need_num);
  if (count == 0) return;
  Play play = BoxPlay(row->_need_item_id, count * row->_need_num);
  play.try_num = play.scout_num = play.num = count;
  _gachaBtnData_Multi = MakeFixedBtn<GachaVer5BtnVariableData>(play);
  _gachaBtnData_Multi->SetTryNum(count);
}

void GachaVer5UnitData_Aokawa::InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) {
  _set = std::dynamic_pointer_cast<GachaVer5Data_Aokawa>(gacha_data);
  _gachaData = std::move(gacha_data);
}

void GachaVer5UnitData_Aokawa::InitSoldOut() {
  _isSoldOut = !_set || _set->GetRemainNum() < 1;
}

void GachaVer5UnitData_Aokawa::InitGachaBtnData_Single() {
  // The same gate as OpenRow in the town box, written out here because this class does not derive
  // from it.
  const auto row = _isSoldOut || !_set ? nullptr : _set->GetAokawaDataM();
  if (!row) return;
  // The free type is fixed at None, so this draw costs _price each time.
  _gachaBtnData_Single =
      MakeFixedBtn(Play{GameLib::ScoutPlayData::FreeType::None, 1, 1, row->_num, row->_set_id,
                        row->_set_id, row->_need_item_id, row->_price});
}

void GachaVer5UnitData_Aokawa::InitDetailUrl() {
  if (const auto row = _set ? _set->GetAokawaDataM() : nullptr) {
    _detailUrl = SetIdUrl(row->_help_url, row->_set_id);
  }
}

void GachaVer5UnitData_Aokawa::InitDetailUrl2() {
  if (const auto row = _set ? _set->GetAokawaDataM() : nullptr) {
    _detailUrl2 = RemainUrl(row->_remain_url, row->_set_id, _set->GetToken());
  }
}

void GachaVer5UnitData_Aokawa::InitSubItemId() {
  if (const auto row = _set ? _set->GetAokawaDataM() : nullptr) {
    // These rows are used with one item only; -1 stands for the absent second one.
    _subItemId = SubItemId(row->_need_item_id, -1);
  }
}

void GachaVer5UnitData_Aokawa::InitDetailStr() {
  if (const auto row = _set ? _set->GetAokawaDataM() : nullptr) _detailStr = row->_disp_text;
}

void GachaVer5UnitData_Aokawa::InitRequiredNum() {
  if (_set) _requiredNum = _set->GetRemainNum();
}

std::shared_ptr<engine::Sprite> GachaVer5UnitData_Aokawa::GetSpriteSoldOut() const {
  // The picture comes from the town box's sheet, so a change to that constant changes this unit
  // too.
  return DelaySprite::GetSprite(GachaVer5UnitData_LumenTown::kSoldOutSheet, "soldout");
}
