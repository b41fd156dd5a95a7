/*
 * Connects steppers and list rows to the favour dialog. A stepper reports each change to its
 * panel, which reads the value back, redraws its texts from stored starting figures and, for a
 * favour move, tells the dialog through a callback. The item panel is wired once by Init and given
 * new figures by Setup for each chosen item. A pressed row writes its item id into the dialog and
 * then switches it to the use view.
 */
#include "chara/growth/favor/FavorPanels.h"

#include <algorithm>

#include "chara/detail/ViewParts.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "chara/growth/favor/FavorRules.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Parts::Text;

int32_t HeldCount(int32_t item_id) {
  return UserItemHolder::GetInstance()->GetItemNum(std::to_string(item_id));
}
// Long presses speed up over at most 100 frames.
void Accelerate(PlusMinusBehaviour2& stepper, int32_t min, int32_t max) {
  // A range of 0 to 5 gives 50 frames, 10 steps or more give 100, and an empty or reversed range
  // gives 0.
  stepper.SetMaxFrame(std::min(10 * std::max(0, max - min), 100));
}

}  // namespace

// Runs each time the move view is entered, so it replaces figures, limits and callback but not the
// stepper's value.
void CharaFavorPlusMinus::Init(int32_t from_base, int32_t to_base, int32_t min, int32_t max,
                               std::function<void()> callback) {
  _from_base = from_base;
  _to_base = to_base;
  _min = min;
  _max = max;
  // Stored before the stepper is touched: a value change there comes back through UpdateText,
  // which must already see the new figures and callback.
  _callback = std::move(callback);
  Text(_text_favor_from_base, Common::GetValueCommaStr(from_base));
  Text(_text_favor_from, Common::GetValueCommaStr(from_base));
  Text(_text_favor_to_base, Common::GetValueCommaStr(to_base));
  Text(_text_favor_to, Common::GetValueCommaStr(to_base));
  if (_plus_minus) {
    _plus_minus->SetMinVal(min);
    _plus_minus->SetMaxVal(max);
    // The flag keeps repeated Init calls from registering the panel again.
    if (!_listening) _plus_minus->AddCallbackInterface(this);
    _listening = true;
    Accelerate(*_plus_minus, min, max);
    // With nothing to move, a value left from before would exceed the range, so it is forced to 0.
    if (min >= max) _plus_minus->SetVal(0);
  }
  UpdateText();
}

// Resets to 0 whatever is passed.
void CharaFavorPlusMinus::SetConvert(int32_t /*unused*/) {
  if (_plus_minus) _plus_minus->SetVal(0);
}

int32_t CharaFavorPlusMinus::GetConvert() const {
  return _plus_minus ? _plus_minus->Val() : 0;
}

void CharaFavorPlusMinus::UpdateText() {
  const int32_t value = GetConvert();
  // From 1200 and 950, a value of 50 shows 1150 and 1000. Widening to 64 bits first keeps the sum
  // from overflowing.
  Text(_text_favor_from, Common::GetValueCommaStr(int64_t{_from_base} - value));
  Text(_text_favor_to, Common::GetValueCommaStr(int64_t{_to_base} + value));
  // Open resets the stepper before the first Init, when no callback is set yet, and calling an
  // empty std::function would throw.
  if (_callback) _callback();
}

void CharaFavorPlusMinus::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _plus_minus, _text_favor_from_base, _text_favor_from,
                   _text_favor_to_base, _text_favor_to);
}

void CharaCostumePointPlusMinus::Init(std::function<void()> use) {
  if (_plusMinus && !_listening) _plusMinus->AddCallbackInterface(this);
  _listening = true;
  Parts::Bind(_btnConvert, std::move(use));
}

// Stores the figures before setting the stepper, because its events lead to UpdateByChangeVal,
// which reads them.
void CharaCostumePointPlusMinus::Setup(int32_t held, int32_t per_item, int32_t favor, int32_t max) {
  _itemNum = held;
  _addCostumePoint = per_item;
  _costumePoint = favor;
  _costumePointMax = max;
  Text(_textItemNum, Common::GetValueCommaStr(held));
  Text(_textCostumePoint, Common::GetValueCommaStr(favor));
  Text(_textCostumePointAfter, Common::GetValueCommaStr(favor));
  if (_plusMinus) {
    // Ten items of 30 points for a costume at 950 of 1000 give a top of 2, since one item would
    // stop at 980.
    const int32_t top = Favor::ItemUseMax(held, per_item, favor, max);
    _plusMinus->SetMinVal(0);
    _plusMinus->SetMaxVal(top);
    Accelerate(*_plusMinus, 0, top);
    // Unlike the move panel, each visit starts from 0.
    _plusMinus->SetVal(0);
  }
  UpdateByChangeVal();
}

int32_t CharaCostumePointPlusMinus::GetValue() const {
  return _plusMinus ? _plusMinus->Val() : 0;
}

// With 10 held and 2 chosen it shows 10 → 8 remaining; 950 plus 60 points is shown as the capped
// 1000.
void CharaCostumePointPlusMinus::UpdateByChangeVal() {
  const int32_t value = GetValue();
  if (_textItemNum)
    _textItemNum->SetMarkedText("(Remaining: " + std::to_string(_itemNum) + " → <color=#FFFF00>" +
                                std::to_string(_itemNum - value) + "</color>)");
  Text(_textCostumePointAfter, Common::GetValueCommaStr(Favor::FavorAfterItems(
                                   _addCostumePoint, _costumePoint, _costumePointMax, value)));
  if (_btnConvert) _btnConvert->gameObject()->SetActive(value >= 1);
  if (_objDisableConvert) _objDisableConvert->SetActive(value < 1);
}

void CharaCostumePointPlusMinus::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _plusMinus, _textItemNum, _textCostumePoint, _textCostumePointAfter,
                   _btnConvert, _objDisableConvert);
}

void CharaFavorItemUnit::Init(int32_t item_id, ConfirmCharaFavor* parent) {
  _item_id = item_id;
  _parent = parent;
  if (_button) {
    _button->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<CharaFavorItemUnit> self(this);
    _button->SetActionFunction([self] {
      if (!self || !self->_parent) return;
      // The id has to be set before Change, as the use view reads it to look up the item.
      self->_parent->set_use_item_id(self->_item_id);
      self->_parent->Change(ConfirmCharaFavor::STATE::USE_ITEM);
    });
  }
  if (!_icon && _obj_icon) {
    engine::SceneObject* made = engine::Instantiate("Prefabs/Common/Icon", _obj_icon.get());
    _icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
  }
  if (_icon)
    _icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_120, item_id, 0, 0,
                   ObjectIcon::FRAME::NOT_TOUCH);
  const auto item = ItemManager::GetItemData(item_id);
  // The points per item are written once here; UpdateData refreshes only the name and the held
  // count.
  Text(_text_convert, "(Outfit P+ " + std::to_string(item ? item->_effect : 0) + ")");
  UpdateData();
}

void CharaFavorItemUnit::UpdateData() {
  const auto item = ItemManager::GetItemData(_item_id);
  Text(_text_name,
       (item ? item->_item_name : std::string()) + "×" + std::to_string(HeldCount(_item_id)));
}

void CharaFavorItemUnit::ReadProperties(const engine::PropertyReader& reader) {
  // The icon, item id and parent are not bound here; Init supplies them.
  PITCH_BIND_PARTS(reader, _obj_icon, _button, _text_name, _text_convert);
}

PITCH_REGISTER_COMPONENT(CharaFavorPlusMinus)
PITCH_REGISTER_COMPONENT(CharaCostumePointPlusMinus)
PITCH_REGISTER_COMPONENT(CharaFavorItemUnit)

}  // namespace Chara
