/*
 * Fills the two special-item pop-ups and passes the button press on to the board manager. The base
 * class wires the button once to the virtual Use, and each dialog's SetData stores the ids that
 * Use later sends. Init has to come before the press, and also before the SetData that takes just
 * an item id, since that one asks the manager for the cost. The figures shown as after are
 * previews; gold and item counts are not changed here.
 */
#include "board/windows/ConfirmSpecialItem.h"

#include "board/scene/LumenBoardManager.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

namespace {

void Text(const engine::ObjRef<TextUnit>& text, std::string_view value) {
  if (TextUnit* unit = text.get()) unit->SetText(value);
}

// An unknown id gives an empty name, so the texts built from it simply have a gap there.
std::string ItemName(int32_t id) {
  const auto item = ItemManager::GetItemData(id);
  return item ? item->_item_name : std::string();
}

std::string ItemText(int32_t id) {
  const auto item = ItemManager::GetItemData(id);
  return item ? item->_item_text : std::string();
}

// Goes on searching behind the inserted text, so a replacement that itself contains the searched
// word is not replaced again. Putting "AA" for "A" in "A-A" gives "AA-AA" and ends.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// --- both -----------------------------------------------------------------------------------

void SpecialItemDialog::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _itemName, _itemNameExplain, _goldBefore, _goldAfter, _useItemBtn);
}

void SpecialItemDialog::Init(LumenBoardManager* manager) {
  // Kept before the button check, because the use dialog needs the manager for the cost even when
  // there is no button.
  _manager = manager;
  if (!_useItemBtn) return;
  engine::ObjRef<SpecialItemDialog> self(this);
  // Use is virtual and reads the ids at the press, so the button is wired once and SetData may be
  // called again for another item.
  _useItemBtn->SetActionFunction([self] {
    if (self && self->_manager) self->Use(*self->_manager);
  });
}

void SpecialItemDialog::ShowItem(int32_t itemId) {
  Text(_itemName, ItemName(itemId));
  if (TextUnit* unit = _itemNameExplain.get()) unit->SetText3(ItemText(itemId), EXPLAIN_LINE);
}

// --- use ------------------------------------------------------------------------------------

void ConfirmSpecialItemUse::ReadProperties(const engine::PropertyReader& reader) {
  SpecialItemDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _cost, _lackGoldObj, _canNotUseObj);
}

void ConfirmSpecialItemUse::Use(LumenBoardManager& manager) {
  // One piece is used per press.
  manager.ExeUseCharaItem(_itemId, 1);
}

void ConfirmSpecialItemUse::SetData(int32_t itemId) {
  // Without a manager the cost is -1, which the overload below shows as cannot be used.
  SetData(itemId, _manager ? _manager->GetSNovaCost() : -1);
}

void ConfirmSpecialItemUse::SetData(int32_t itemId, int64_t cost) {
  ShowItem(itemId);
  Text(_cost, Common::GetValueCommaStr(cost) + "G");
  const int64_t gold = UserData::GetGold();
  Text(_goldBefore, Common::GetValueCommaStr(gold));
  // A negative cost is a marker and not a price, so gold stays the same before and after, and the
  // button is hidden.
  if (cost < 0) {
    engine::SetShown(_canNotUseObj.get(), true);
    engine::SetShown(_lackGoldObj.get(), false);
    engine::SetShown(_useItemBtn, false);
    Text(_goldAfter, Common::GetValueCommaStr(gold));
  } else {
    Text(_goldAfter, Common::GetValueCommaStr(gold - cost));
    engine::SetShown(_canNotUseObj.get(), false);
    // Exactly one of the notice and the button is shown. With 1000 gold a cost of 1000 still
    // leaves the button, while 1001 brings the notice instead.
    engine::SetShown(_lackGoldObj.get(), gold < cost);
    engine::SetShown(_useItemBtn, gold >= cost);
  }
  _itemId = itemId;
}

PITCH_REGISTER_COMPONENT(ConfirmSpecialItemUse)

// --- convert --------------------------------------------------------------------------------

void ConfirmSpecialItemCnv::Use(LumenBoardManager& manager) {
  // The count held when the button is pressed.
  const int32_t held = UserItemHolder::GetInstance()->GetItemNum(std::to_string(_item1_id));
  manager.ExeCnvCharaItem(_item1_id, held, _item2_id, 0);
}

// Previews turning the whole stock of the first item into the second, one to one: with 3 and 4
// held, the second goes from 4 to 7 and the first from 3 to 0.
void ConfirmSpecialItemCnv::SetData(int32_t charaId, int32_t item1Id, int32_t item2Id) {
  const int32_t held1 =
      CharaItemHolder::GetInstance()->GetItemNum(charaId, std::to_string(item1Id));
  const int32_t held2 = UserItemHolder::GetInstance()->GetItemNum(std::to_string(item2Id));
  if (engine::SceneObject* title = CommonScene::GetFindGameObj_formPath(gameObject(), TITLE_PATH)) {
    if (auto* unit = title->GetComponent<TextUnit>()) {
      // Taken on the first call only. Once names are filled in, the placeholders are gone from the
      // text, so a later call for other items has to start from this copy.
      if (!_titleTemplate) _titleTemplate = unit->_text;
      unit->SetText(Replace(Replace(*_titleTemplate, "ITEM_NAME1", ItemName(item1Id)), "ITEM_NAME2",
                            ItemName(item2Id)));
    }
  }
  ShowItem(item2Id);
  Text(_goldBefore, std::to_string(held2));
  Text(_goldAfter, std::to_string(held1 + held2));
  if (engine::SceneObject* hearts =
          CommonScene::GetFindGameObj_formPath(gameObject(), HEART_PATH)) {
    CommonScene::SetFindTextVal2(hearts, "_dytext_heart_before", std::to_string(held1));
    CommonScene::SetFindTextVal2(hearts, "_dytext_heart_after", "0");
  }
  engine::SetShown(_useItemBtn, true);
  // Stored for Use, which has no other way to know which items are on show.
  _item1_id = item1Id;
  _item2_id = item2Id;
}

PITCH_REGISTER_COMPONENT(ConfirmSpecialItemCnv)

}  // namespace LumenBoard
