/*
 * Fills the board scene's small panels from board master data and from the point and favour values
 * the manager returns. ReadProperties binds the scene objects, Init stores the manager, and the
 * setters then write the texts. In the item panel SetBoardInfo has to run before
 * SetBoardStateInfo, because the stored board decides which labels take the progress counts. The
 * same call stores the two item ids that the button callbacks read when tapped. A label that is
 * not bound is skipped, so a template may leave labels out.
 */
#include "board/windows/LMBoardInfoPanels.h"

#include <string>

#include "board/scene/LumenBoardManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/item/ItemData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

namespace {

void SetText(const engine::ObjRef<TextUnit>& text, std::string_view value) {
  if (TextUnit* unit = text.get()) unit->SetText(value);
}

// Puts the finished count first: Ratio(12, 40) gives "12/40". It only joins text, so a total of 0
// prints "0/0" and divides nothing.
std::string Ratio(int32_t done, int32_t all) {
  return std::to_string(done) + "/" + std::to_string(all);
}

}  // namespace

// --- special-item panel ---------------------------------------------------------------------

void LMBoardItemInfo::Init(LumenBoardManager* manager) {
  _manager = manager;
  // The callbacks hold a reference that they test on each tap, not a bare this. They read the item
  // ids at tap time, so Init can run before a board is set and a later SetBoardInfo needs no new
  // callbacks.
  engine::ObjRef<LMBoardItemInfo> self(this);
  if (ButtonAction* use = _useItemBtn.get())
    use->SetActionFunction([self] {
      if (self && self->_manager) self->_manager->ShowUseItemWindow(self->_specailItemId);
    });
  if (ButtonAction* cnv = _cnvItemBtn.get())
    cnv->SetActionFunction([self] {
      if (self && self->_manager)
        self->_manager->ShowCnvItemWindow(self->_specailItemId, self->_specailItemId_2);
    });
}

// The owned count and the heroine's rarity choose the button. With none owned both are hidden;
// below S_NOVA the use button shows, at S_NOVA the conversion button. A heroine without a card
// counts as below S_NOVA. With 3 owned and a lower rarity on a heroine board, the use button shows
// and its label ends in "×3".
void LMBoardItemInfo::SetBoardInfo(const LMBMasterData& masterData) {
  const int32_t count = CharaItemHolder::GetInstance()->GetItemNum(
      masterData._charaId, std::to_string(masterData._specialItemId));
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(masterData._charaId);
  const bool topRarity = card && card->_rarity == static_cast<int32_t>(StdChara::RARITY::S_NOVA);
  ButtonAction* use = _useItemBtn.get();
  ButtonAction* cnv = _cnvItemBtn.get();
  if (count < 1) {
    engine::SetShown(use ? use->gameObject() : nullptr, false);
    engine::SetShown(cnv ? cnv->gameObject() : nullptr, false);
  } else {
    engine::SetShown(use ? use->gameObject() : nullptr, !topRarity);
    engine::SetShown(cnv ? cnv->gameObject() : nullptr, topRarity);
    const auto item = ItemManager::GetItemData(masterData._specialItemId);
    // An ideographic space before the sign, as the item texts set it.
    const std::string label =
        (item ? item->_item_name : std::string()) + "\u3000\u00d7" + std::to_string(count);
    // Both buttons get the same label although one of them is hidden. Either button, its child
    // object or the text component may be missing, so each is tested before use.
    for (ButtonAction* button : {use, cnv}) {
      engine::SceneObject* text = button ? button->gameObject()->Find(ITEM_LABEL) : nullptr;
      if (auto* unit = text ? text->GetComponent<TextUnit>() : nullptr) unit->SetText(label);
    }
  }
  _specailItemId = masterData._specialItemId;
  _specailItemId_2 = masterData._specialItemId_2;
  // The panel keeps its own copy, so the caller's row need not outlive this call;
  // SetBoardStateInfo reads the copy later.
  _masterData = std::make_shared<const LMBMasterData>(masterData);
  const bool event = masterData.IsEventBoard();
  engine::SetShown(_eventInfo.get(), event);
  engine::SetShown(_charaInfo.get(), !event);
  // Has to come after the count check above, which may just have shown the use button; on an event
  // board it is hidden whatever the count.
  if (event) engine::SetShown(use ? use->gameObject() : nullptr, false);
}

// An event board shows only its node progress, so the special-item counts are ignored there. Until
// SetBoardInfo has stored a board, the heroine board's labels are the ones written.
void LMBoardItemInfo::SetBoardStateInfo(int32_t nodeNum, int32_t releaseNum,
                                        int32_t getSpecailItemNum, int32_t specailItemOnBoard) {
  if (_masterData && _masterData->IsEventBoard()) {
    SetText(_eventReleaseText, Ratio(releaseNum, nodeNum));
    return;
  }
  SetText(_specialItemBoardText, Ratio(getSpecailItemNum, specailItemOnBoard));
  SetText(_nodeReleaseText, Ratio(releaseNum, nodeNum));
}

void LMBoardItemInfo::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _eventInfo, _charaInfo, _specialItemUseNum, _specialItemBoardText,
                   _nodeReleaseText, _useItemBtn, _cnvItemBtn, _eventReleaseText);
}

// --- heroine board's point panel ------------------------------------------------------------

void LMBoardPlayerInfo::Init(LumenBoardManager* manager) {
  _manager = manager;
  if (ButtonAction* button = _btn.get()) {
    // The tap needs only the manager, so the callback holds that and not the panel.
    engine::ObjRef<LumenBoardManager> owner(manager);
    button->SetActionFunction([owner] {
      if (owner) owner->ShowConvertPointWindow();
    });
  }
}

void LMBoardPlayerInfo::SetData() {
  SetCharaFavor();
  SetLumenPt();
}

void LMBoardPlayerInfo::SetCharaFavor() {
  if (LumenBoardManager* manager = _manager.get())
    SetText(_charaFavorText, Common::GetValueCommaStr(manager->GetCharaFavor()));
}

void LMBoardPlayerInfo::SetLumenPt() {
  // Reads the current amount from the manager and passes it to the overload below; without a
  // manager the label keeps its text.
  if (LumenBoardManager* manager = _manager.get()) SetLumenPt(manager->GetLUXPt());
}

// Shows the given amount without asking the manager or storing it, so a caller can display a value
// of its own until the next SetData reads the manager again.
void LMBoardPlayerInfo::SetLumenPt(int64_t amount) {
  SetText(_lumenText, Common::GetValueCommaStr(amount));
}

void LMBoardPlayerInfo::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _lumenText, _charaFavorText, _btn);
}

// --- event board's point panel --------------------------------------------------------------

void LMBoardPlayerInfoEvent::Init(LumenBoardManager* manager) {
  _manager = manager;
}

// Takes both the name and the amount from the manager; without one, neither label changes.
void LMBoardPlayerInfoEvent::SetData() {
  LumenBoardManager* manager = _manager.get();
  if (!manager) return;
  if (engine::TextLabel* name = _pointNameText.get()) name->SetText(manager->GetLUXPtName());
  SetLumenPt(manager->GetLUXPt());
}

void LMBoardPlayerInfoEvent::SetLumenPt(int64_t amount) {
  SetText(_pointText, Common::GetValueCommaStr(amount));
}

void LMBoardPlayerInfoEvent::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _pointNameText, _pointText);
}

PITCH_REGISTER_COMPONENT(LMBoardItemInfo)
PITCH_REGISTER_COMPONENT(LMBoardPlayerInfo)
PITCH_REGISTER_COMPONENT(LMBoardPlayerInfoEvent)

}  // namespace LumenBoard
