/*
 * Works out what the draw-again offer shows for one set. The factory picks the kind from the set's
 * type and runs Init before handing the data out, so a caller gets filled data or null. The kinds
 * then read name, price item, buttons and link from the set's master row and leave a value as it
 * was when there is no row. The fountain keeps a second pointer to its set, typed as a box, which
 * its other steps read, so InitGachaData has to come before them and InitSoldOut before the button
 * steps.
 */
#include "scout/menu/oncemore/ScoutOnceMoreData.h"

#include "scout/menu/data/GachaVer5DataBox.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "scout/menu/data/ScoutStock.h"
#include "scout/menu/data/masters/ScoutDataM.h"

namespace {

// A master name without its draw-count marks; "x10" first, so no "0" is left behind.
std::string ScoutName(const std::shared_ptr<const Gacha::ScoutDataM>& row) {
  if (!row) return "";
  return GachaVer5Paths::Replace(GachaVer5Paths::Replace(row->_name, "x10", ""), "x1", "");
}

// A set that is not a box, or a box without a row, gives an empty name.
std::string BoxName(const GachaVer5Data& set) {
  const auto* box = dynamic_cast<const GachaVer5Data_BoxBase*>(&set);
  const auto row = box ? box->GetBoxDataM() : nullptr;
  return row ? row->_name : "";
}

}  // namespace

// The row carries two price items and SubItemId settles which one the counter shows. Without a row
// _subItemId keeps its earlier value.
void ScoutOnceMoreData_Normal::InitSubItemId() {
  const auto* set = dynamic_cast<const GachaVer5Data_Normal*>(_gachaData.get());
  const auto row = set ? set->GetScoutDataM_UseCommonData() : nullptr;
  if (row) _subItemId = SubItemId(row->_need_item_id, row->_need_item2_id);
}

void ScoutOnceMoreData_Normal::InitName() {
  const auto* set = dynamic_cast<const GachaVer5Data_Normal*>(_gachaData.get());
  if (set) _name = ScoutName(set->GetScoutDataM_UseCommonData());
}

// The kickoff set takes its name from the multi-draw row, where the normal kind uses the common
// one.
void ScoutOnceMoreData_Kickoff::InitName() {
  const auto* set = dynamic_cast<const GachaVer5Data_Kickoff*>(_gachaData.get());
  if (set) _name = ScoutName(set->GetScoutDataM_Mluti());
}

// This override only adds the gate: the button itself is still built by the panel's version. With
// no open row there is no button either.
void ScoutOnceMoreData_LumenTown::InitGachaBtnData_SingleDiscount() {
  const auto row = OpenRow();
  if (row && row->_need_item2_id != -1)
    GachaVer5UnitData_LumenTown::InitGachaBtnData_SingleDiscount();
}

void ScoutOnceMoreData_LumenTown::InitName() {
  if (_gachaData) _name = BoxName(*_gachaData);
}

void ScoutOnceMoreData_GoldBox::InitGachaBtnData_SingleDiscount() {
  const auto row = OpenRow();
  if (row && row->_need_item2_id != -1)
    GachaVer5UnitData_GoldBox::InitGachaBtnData_SingleDiscount();
}

void ScoutOnceMoreData_GoldBox::InitName() {
  if (_gachaData) _name = BoxName(*_gachaData);
}

void ScoutOnceMoreData_Lune::InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) {
  // The cast has to come before the move, which leaves gacha_data empty. A set that is not a box
  // leaves _set null, and the later steps treat that as nothing to offer.
  _set = std::dynamic_pointer_cast<GachaVer5Data_BoxBase>(gacha_data);
  _gachaData = std::move(gacha_data);
  _isLune = true;
}

void ScoutOnceMoreData_Lune::InitSoldOut() {
  // A missing box counts as sold out, just like a box with nothing remaining.
  _isSoldOut = !_set || _set->GetRemainNum() < 1;
}

// Gives the row to draw from, or null when the box is sold out or missing or its row has no price
// item (-1). Both button steps use it as their gate.
std::shared_ptr<const Gacha::BoxDataM> ScoutOnceMoreData_Lune::OpenRow() const {
  const auto row = _isSoldOut || !_set ? nullptr : _set->GetBoxDataM();
  return row && row->_need_item_id != -1 ? row : nullptr;
}

// Call it only after OpenRow gave a row: _set and its row are used here without a check. item_num
// is the price of the whole play, not of one draw.
GachaVer5UnitData::Play ScoutOnceMoreData_Lune::BoxPlay(int32_t tries, int32_t item_id,
                                                        int32_t item_num) const {
  const auto row = _set->GetBoxDataM();
  return {GameLib::ScoutPlayData::FreeType::None,
          tries,
          tries,
          row->_num,
          row->_set_id,
          row->_set_id,
          item_id,
          item_num};
}

void ScoutOnceMoreData_Lune::InitGachaBtnData_Single() {
  if (const auto row = OpenRow()) {
    _gachaBtnData_Lune_Single = MakeFixedBtn(BoxPlay(1, row->_need_item_id, row->_need_num));
  }
}

void ScoutOnceMoreData_Lune::InitGachaBtnData_Multi() {
  const auto row = OpenRow();
  if (!row) return;
  // The fountain's price item is never gold: the stock is the item count.
  const int64_t stock = ScoutStock::GetItemCount(row->_need_item_id);
  // The count depends on what the box still holds, the stock and the price of one draw; 0 means no
  // multi button. With 7 tries at a price of 3 the play below costs 21.
  const int32_t tries = BoxMultiTries(_set->GetRemainNum(), stock, row->_need_num);
  if (tries == 0) return;
  _gachaBtnData_Lune_Multi = MakeFixedBtn<GachaVer5BtnVariableData>(
      BoxPlay(tries, row->_need_item_id, tries * row->_need_num));
  _gachaBtnData_Lune_Multi->SetTryNum(tries);
}

void ScoutOnceMoreData_Lune::InitDetailUrl() {
  if (const auto row = _set ? _set->GetBoxDataM() : nullptr) {
    _luneDetailUrl = RemainUrl(row->_help_url, row->_set_id, _set->GetToken());
  }
}

// Reads the box directly instead of through OpenRow, so the price item is still known when the box
// is sold out.
void ScoutOnceMoreData_Lune::InitSubItemId() {
  if (const auto row = _set ? _set->GetBoxDataM() : nullptr) _subItemId = row->_need_item_id;
}

void ScoutOnceMoreData_Lune::InitRequiredNum() {
  if (_set) _requiredNum = _set->GetRemainNum();
}

void ScoutOnceMoreData_Lune::InitName() {
  if (_gachaData) _name = BoxName(*_gachaData);
}

std::shared_ptr<ScoutOnceMoreData> ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(
    std::shared_ptr<GachaVer5Data> gacha_data) {
  if (!gacha_data) return nullptr;
  std::shared_ptr<ScoutOnceMoreData> data;
  using Type = GachaVer5Data::GachaType;
  switch (gacha_data->GetGachaType()) {
    case Type::Normal:
      data = std::make_shared<ScoutOnceMoreData_Normal>();
      break;
    case Type::LumenTown:
      data = std::make_shared<ScoutOnceMoreData_LumenTown>();
      break;
    case Type::GoldBox:
      data = std::make_shared<ScoutOnceMoreData_GoldBox>();
      break;
    case Type::Lune:
      data = std::make_shared<ScoutOnceMoreData_Lune>();
      break;
    case Type::Kickoff:
      data = std::make_shared<ScoutOnceMoreData_Kickoff>();
      break;
    default:
      return nullptr;
  }
  // Init is virtual and has to run on the finished object: called from a base constructor, it
  // would not reach the overrides of the concrete kind.
  data->Init(std::move(gacha_data));
  return data;
}
