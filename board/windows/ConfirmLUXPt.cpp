/*
 * Runs the point conversion pop-up: the dialog shows one of three panels, and the favour and item
 * panels preview an amount and hand the request to the board manager. The dialog's Init has to
 * come first, because it gives the panels the manager and wires their buttons back to the dialog.
 * A panel switch goes through the dialog, which has the target panel set itself up. Setup caches
 * the holdings, and stepper callbacks redraw the preview from that cache. The list panel works
 * from one static set of items and rebuilds its rows only while marked.
 */
#include "board/windows/ConfirmLUXPt.h"

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/BoardButtons.h"
#include "data/item/UserItemHolder.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace LumenBoard {

namespace {

// A label that the reference no longer resolves to is skipped, so callers can set texts without
// checking each part.
void SetLabel(const engine::ObjRef<engine::TextLabel>& label, std::string_view text) {
  if (engine::TextLabel* l = label.get()) l->SetText(std::string(text));
}

// The action stays with the button and runs long after the caller has returned. Callers therefore
// capture ObjRefs and test them at the press instead of holding raw pointers.
void OnPress(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (ButtonAction* b = button.get()) b->SetActionFunction(std::move(action));
}

// Asks the holder afresh at each call, with the id as decimal text for the key. A figure that must
// stay steady while a panel is open is stored by the caller, as _holdNum is.
int32_t Held(int32_t itemId) {
  return UserItemHolder::GetInstance()->GetItemNum(std::to_string(itemId));
}

// Puts the new range in place before the value goes back to 0, so an amount picked for an earlier
// item or favour does not carry over into this one.
void ReadyStepper(PlusMinusBehaviour2* stepper, int minimum, int maximum) {
  if (!stepper) return;
  stepper->SetMaxVal(maximum);
  stepper->SetMinVal(minimum);
  stepper->SetVal(0);
  stepper->CalcMaxFrame();
}

}  // namespace

// --- stepper panels ------------------------------------------------------------------------

void LUXPtStepperPanel::InitStepper(LumenBoardManager* manager) {
  _manager = manager;
  // This registration is what brings stepper changes to Redraw. Without it the preview and the
  // convert button would stay as Setup left them.
  if (PlusMinusBehaviour2* stepper = _plusMinusBh.get()) stepper->AddCallbackInterface(this);
}

// Without a stepper the amount is 0, which both panels' Redraw treats as nothing to convert, so
// the button stays unusable.
int LUXPtStepperPanel::Value() const {
  return _plusMinusBh ? _plusMinusBh->Val() : 0;
}

// The arguments are ignored in both callbacks, since Redraw reads the current amount through
// Value.
void LUXPtStepperPanel::OnSetValue(int, int) {
  Redraw();
}

void LUXPtStepperPanel::OnChgValue(int, int, bool) {
  Redraw();
}

// The derived panels call this before binding their own parts; without that call the stepper, the
// point labels and the convert button would stay unbound.
void LUXPtStepperPanel::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _plusMinusBh, _beforeLUXpt, _afterLUXpt, _exeBtn);
}

// --- favour panel ---------------------------------------------------------------------------

void ConfrimLUXPtSubFavor::Init(LumenBoardManager* manager, ConfirmLUXPt* dialog) {
  InitStepper(manager);
  engine::ObjRef<ConfrimLUXPtSubFavor> self(this);
  engine::ObjRef<ConfirmLUXPt> owner(dialog);
  OnPress(_exeBtn, [self, owner] {
    if (!self || !self->_manager) return;
    // The amount is read at the press, not when the button is wired, so it matches what the
    // stepper shows then.
    self->_manager->ExeConvLUXPtFromFavor(self->Value());
    // Only marks the list; its rows are rebuilt when the list panel is next opened.
    if (owner) owner->ResetItemList();
  });
  OnPress(_toItemModeBtn, [owner] {
    if (owner) owner->SetupItemListWindow();
  });
}

void ConfrimLUXPtSubFavor::Setup(int32_t favor, int32_t minimum, int64_t points) {
  PlusMinusBehaviour2* stepper = _plusMinusBh.get();
  // Favour up to KEEP_FAVOR cannot be spent. With 800 the stepper goes up to 300; with 420 the
  // difference is -80, so the stepper is made invalid and its maximum is held at 0.
  const int32_t spendable = favor - KEEP_FAVOR;
  if (stepper && spendable <= 0) stepper->SetInvalid(true);
  ReadyStepper(stepper, minimum, spendable > 0 ? spendable : 0);
  _nowFavor = favor;
  _nowLUXpt = points;
  // Has to follow the two assignments above, because the labels are drawn from the stored figures
  // and not from the arguments.
  Redraw();
}

// Favour turns into points one to one. With 1200 favour, 50 points and an amount of 200, the panel
// shows 1000 favour and 250 points after.
void ConfrimLUXPtSubFavor::Redraw() {
  const int value = Value();
  SetLabel(_beforeFavor, std::to_string(_nowFavor));
  SetLabel(_afterFavor, std::to_string(_nowFavor - value));
  SetLabel(_beforeLUXpt, std::to_string(_nowLUXpt));
  SetLabel(_afterLUXpt, std::to_string(_nowLUXpt + value));
  SetUsable(_exeBtn.get(), value != 0);
}

void ConfrimLUXPtSubFavor::ReadProperties(const engine::PropertyReader& reader) {
  LUXPtStepperPanel::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _beforeFavor, _afterFavor, _toItemModeBtn);
}

// --- item list panel ------------------------------------------------------------------------

ItemManager::ItemRows ConfrimLUXPtSubItemList::_itemDataList;

void ConfrimLUXPtSubItemList::LoadAndSetupItem(engine::Component* runner,
                                               const std::string& ctrlKey) {
  // The list is static and so shared by all instances of the panel. Clearing it first makes a
  // repeated load replace the items instead of doubling them.
  _itemDataList.clear();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& item :
       ItemManager::GetItemData_fromCategory({ItemManager::CATEGORY::CHARA_FAVOR})) {
    // Items the user does not hold are left out here, so no picture load is started for them
    // either.
    if (!item || Held(item->_item_id) < 1) continue;
    _itemDataList.push_back(item);
    assets->StartLoadAsset_Item(runner, item->_image_id, ctrlKey);
  }
}

void ConfrimLUXPtSubItemList::Init(LumenBoardManager* manager, ConfirmLUXPt* dialog) {
  _manager = manager;
  _confirmLUXPt = dialog;
  engine::ObjRef<ConfirmLUXPt> owner(dialog);
  // Wired before the list is looked up, so the way back to the favour panel works even when the
  // early return below is taken.
  OnPress(_toFavorBtn, [owner] {
    if (owner) owner->SetupFavorToLUXPtWindow();
  });
  ScrollControlList* list = _scrollList.get();
  if (!list) {
    engine::LogError("ConfirmLUXPt: the item list has no scroll list");
    return;
  }
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  // The list hands its data back without the item type. The static cast is valid because Setup
  // puts nothing but ItemData pointers into this list; adding another kind of row data would break
  // it.
  const auto fill = [owner](ScrollControlListObject* row, const ScrollControlList::Data& data) {
    auto* unit = row ? row->gameObject()->GetComponent<LMBoardFavorItemBehaviour>() : nullptr;
    const auto item = std::static_pointer_cast<const ItemManager::ItemData>(data);
    if (unit && item) unit->SetData(owner.get(), item);
  };
  // Rows made afresh: their parts are bound per copy.
  for (int i = 0; i < ROW_POOL; ++i) {
    engine::SceneObject* row = engine::Instantiate(ROW_TEMPLATE, list->GetParent());
    if (!row) {
      engine::LogError(std::string("ConfirmLUXPt: no row template ") + ROW_TEMPLATE);
      return;
    }
    list->AddBaseObject(row, fill, fill);
    row->SetLayerRecursively(list->GetParent()->layer());
  }
}

// Does nothing unless the list is marked. The mark starts out set, so the first opening builds the
// rows, and later openings keep them until SetDusty is called.
void ConfrimLUXPtSubItemList::Setup() {
  if (!_isDusty) return;
  // Walks from the back so that erasing does not skip an element. With A, B, C and B used up,
  // erasing B returns the position of C, which is already checked, and the next step back lands on
  // A.
  for (auto it = _itemDataList.end(); it != _itemDataList.begin();) {
    --it;
    if (!*it || Held((*it)->_item_id) < 1) it = _itemDataList.erase(it);
  }
  _shown = _itemDataList;
  if (ScrollControlList* list = _scrollList.get()) {
    std::vector<ScrollControlList::Data> rows;
    // The const is cast away just to fit the list's data type; the fill function casts it back, so
    // rows still see the items as read-only.
    for (const auto& item : _itemDataList)
      rows.push_back(std::const_pointer_cast<ItemManager::ItemData>(item));
    list->SetBaseObjectList(rows);
    list->UpdateBaseObject(true, true);
    list->UpdatePos();
    // Put back after the rows are in place, and once per save: clearing the flag lets later
    // rebuilds keep the list's own position.
    if (_isValidScrollPos) {
      list->SetScrollPos(_lastScrollPos);
      _isValidScrollPos = false;
    }
    if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
  }
  _isDusty = false;
}

// The saved position is used by the next Setup that really rebuilds, so saving without marking the
// list has no visible effect yet.
void ConfrimLUXPtSubItemList::SaveScrollPosition() {
  if (ScrollControlList* list = _scrollList.get()) _lastScrollPos = list->GetScrollPos();
  _isValidScrollPos = true;
}

void ConfrimLUXPtSubItemList::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _toFavorBtn, _scrollList);
}

// --- item conversion panel ------------------------------------------------------------------

void ConfrimLUXPtSubItemConv::Init(LumenBoardManager* manager, ConfirmLUXPt* dialog) {
  InitStepper(manager);
  engine::ObjRef<ConfrimLUXPtSubItemConv> self(this);
  engine::ObjRef<ConfirmLUXPt> owner(dialog);
  // Item id and amount are both read at the press, so this one action serves whichever item Setup
  // showed last.
  OnPress(_exeBtn, [self] {
    if (self && self->_manager) self->_manager->ExeConvLUXPtFromItem(self->_itemId, self->Value());
  });
  OnPress(_toFavorBtn, [owner] {
    if (owner) owner->SetupFavorToLUXPtWindow();
  });
  OnPress(_toList, [owner] {
    if (owner) owner->SetupItemListWindow();
  });
}

// Points gained from one piece of the item. An unknown id gives 0, and the points after then equal
// the points before.
int32_t ConfrimLUXPtSubItemConv::Effect() const {
  const auto item = ItemManager::GetItemData(_itemId);
  return item ? item->_effect : 0;
}

void ConfrimLUXPtSubItemConv::Setup(int32_t itemId) {
  _itemId = itemId;
  // Count and points are snapshots for the preview; Redraw works from them until the next Setup.
  _holdNum = Held(itemId);
  _nowLUXpt = _manager ? _manager->GetLUXPt() : 0;
  const auto item = ItemManager::GetItemData(itemId);
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_120, itemId, 0, 0,
                  ObjectIcon::FRAME::NOT_TOUCH);
  }
  // Both texts carry color tags, which would show up as plain characters without rich text.
  for (const auto* label : {&_itemNameText, &_itemNumText})
    if (engine::TextLabel* marked = label->get()) marked->SetRichText(true);
  SetLabel(_itemNameText, (item ? item->_item_name : std::string()) + "<color=yellow>(NovaP+" +
                              std::to_string(Effect()) + ")</color>");
  ReadyStepper(_plusMinusBh.get(), 0, _holdNum);
  Redraw();
}

// With 5 held, 100 points, an effect of 30 and an amount of 2, the panel shows 160 points after
// and 5→3 left.
void ConfrimLUXPtSubItemConv::Redraw() {
  const int value = Value();
  SetLabel(_beforeLUXpt, std::to_string(_nowLUXpt));
  // Widened before multiplying, so a large amount times the effect cannot overflow 32 bits.
  SetLabel(_afterLUXpt, std::to_string(_nowLUXpt + static_cast<int64_t>(value) * Effect()));
  SetLabel(_itemNumText, "(Left: " + std::to_string(_holdNum) + "→<color=yellow>" +
                             std::to_string(_holdNum - value) + "</color>)");
  SetUsable(_exeBtn.get(), value != 0);
}

void ConfrimLUXPtSubItemConv::ReadProperties(const engine::PropertyReader& reader) {
  LUXPtStepperPanel::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _toFavorBtn, _toList, _icon, _itemNameText, _itemNumText);
}

// --- favour-item row ------------------------------------------------------------------------

void LMBoardFavorItemBehaviour::SetData(ConfirmLUXPt* confirmLUXPt,
                                        std::shared_ptr<const ItemManager::ItemData> itemData) {
  // Null data leaves the row as it was, including its press action.
  if (!itemData) return;
  engine::ObjRef<ConfirmLUXPt> owner(confirmLUXPt);
  // The id is copied into the action, so the press does not depend on _itemData. Filling the row
  // again replaces the action, and a reused row opens its new item.
  OnPress(_btn, [owner, id = itemData->_item_id] {
    if (owner) owner->SetupItemToLUXPtWindow(id);
  });
  if (TextUnit* name = _itemName.get())
    name->SetText(itemData->_item_name + "×" + std::to_string(Held(itemData->_item_id)));
  if (TextUnit* favor = _charaFavorText.get())
    favor->SetText("(Nova Points+" + std::to_string(itemData->_effect) + ")");
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, itemData->_item_id, 0, 0,
                  ObjectIcon::FRAME::NOT_TOUCH);
  }
  _confirmLUXPt = confirmLUXPt;
  // Moved last, since the lines above still read through the pointer.
  _itemData = std::move(itemData);
}

void LMBoardFavorItemBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _itemName, _charaFavorText, _icon, _btn);
}

// --- dialog ---------------------------------------------------------------------------------

void ConfirmLUXPt::Init(LumenBoardManager* manager) {
  _manager = manager;
  // A panel the template lacks is skipped, here and in the methods below.
  if (auto* panel = _FavorToLUXPtObj.get()) panel->Init(manager, this);
  if (auto* panel = _itemListObj.get()) panel->Init(manager, this);
  if (auto* panel = _itemToLUXPtObj.get()) panel->Init(manager, this);
}

// Records the mode even when its panel is absent, so GetMode tells what was asked for.
void ConfirmLUXPt::ShowOnly(Mode mode) {
  _mode = mode;
  if (_FavorToLUXPtObj) _FavorToLUXPtObj->gameObject()->SetActive(mode == Mode::FAVOR_TO_LUXPT);
  if (_itemListObj) _itemListObj->gameObject()->SetActive(mode == Mode::ITEM_LIST);
  if (_itemToLUXPtObj) _itemToLUXPtObj->gameObject()->SetActive(mode == Mode::ITEM_TO_LUXPT);
}

void ConfirmLUXPt::SetupFavorToLUXPtWindow() {
  // Without the manager there are no figures to show, so the panel is switched to but not filled.
  if (auto* panel = _FavorToLUXPtObj.get(); panel && _manager)
    panel->Setup(_manager->GetCharaFavor(), 0, _manager->GetLUXPt());
  ShowOnly(Mode::FAVOR_TO_LUXPT);
}

void ConfirmLUXPt::SetupItemListWindow() {
  // Shown before it is filled, the reverse of the other two panels, so the rows are rebuilt while
  // the panel is active.
  ShowOnly(Mode::ITEM_LIST);
  if (auto* panel = _itemListObj.get()) panel->Setup();
}

void ConfirmLUXPt::SetupItemToLUXPtWindow(int32_t itemId) {
  if (auto* panel = _itemToLUXPtObj.get()) panel->Setup(itemId);
  ShowOnly(Mode::ITEM_TO_LUXPT);
}

void ConfirmLUXPt::ResetItemList() {
  if (auto* panel = _itemListObj.get()) panel->SetDusty();
}

void ConfirmLUXPt::SavePositionOnItemWindow() {
  if (auto* panel = _itemListObj.get()) panel->SaveScrollPosition();
}

void ConfirmLUXPt::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _FavorToLUXPtObj, _itemListObj, _itemToLUXPtObj);
}

PITCH_REGISTER_COMPONENT(ConfrimLUXPtSubFavor)
PITCH_REGISTER_COMPONENT(ConfrimLUXPtSubItemList)
PITCH_REGISTER_COMPONENT(ConfrimLUXPtSubItemConv)
PITCH_REGISTER_COMPONENT(LMBoardFavorItemBehaviour)
PITCH_REGISTER_COMPONENT(ConfirmLUXPt)

}  // namespace LumenBoard
