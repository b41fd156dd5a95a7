/*
 * Fills and shows the heart breakdown, and closes it by one shared action. Init must run before
 * Open, since it finds the texts and icon that Open fills and wires the close button. Open
 * registers CloseAction for the back key, and the close button invokes an equal action through the
 * same back-key class, so both ways end in Close.
 */
#include "scout/menu/counter/CanvasUserNovaHeartDialog.h"

#include <string>

#include "data/item/ItemData.h"
#include "display/DisplayServices.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonText.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/button/GachaVer5Btn.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"
#include "ui/fit/BoxCollider2DFitStretch.h"

namespace {

constexpr const char* kConfirm = "window_dialog/novaHeart_confirm/";

// The holding is looked up by the item id written as text, then given thousands separators.
std::string HeldText(int32_t item_id) {
  return CommonText::GetValueCommaStr(DisplayServices::Get().GetItemNum(std::to_string(item_id)));
}

}  // namespace

void CanvasUserNovaHeartDialog::FindObj() {
  engine::SceneObject* root = gameObject();
  _closeBtn = ScoutPart<ButtonAction2>(root, "window_dialog/btn_close");
  _payNovaHeartNumText =
      ScoutPart<TextUnit>(root, std::string(kConfirm) + "heart_ Compensation/_dytext_heart");
  _freeNovaHeartNumText =
      ScoutPart<TextUnit>(root, std::string(kConfirm) + "heart_free/_dytext_heart");
  _iconImage = ScoutPart<engine::UIImage>(root, std::string(kConfirm) + "nova_heart/Image");
  if (auto* mask = ScoutPart<BoxCollider2DFitStretch>(root, "Mask")) mask->Update_FitColliderSize();
}

void CanvasUserNovaHeartDialog::Init() {
  FindObj();
  if (ButtonAction2* close = _closeBtn.get()) {
    // Earlier actions are cleared first, so running Init again does not make one press close the
    // dialog twice.
    close->ResetActionFunction();
    close->AddActionFunction(
        [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(CloseAction()); });
  }
}

void CanvasUserNovaHeartDialog::Open() {
  if (TextUnit* text = _payNovaHeartNumText.get())
    text->SetText(HeldText(ItemManager::ITEM_ID::NOVA_BALL_PAY));
  if (TextUnit* text = _freeNovaHeartNumText.get())
    text->SetText(HeldText(ItemManager::ITEM_ID::NOVA_BALL_FREE));
  if (engine::UIImage* icon = _iconImage.get()) {
    // The item icons' sheet is asked for by the screens that hold this dialog.
    const int32_t image = ItemManager::GetImageId_fromItemId(ItemManager::ITEM_ID::NOVA_BALL_PAY);
    // When the sheet gives no sprite, the icon keeps the picture it already has.
    if (auto sprite = DelaySprite::GetSprite(GachaVer5BtnData::kIconSheet, std::to_string(image))) {
      icon->SetSprite(std::move(sprite));
    }
  }
  BackButtonInterfaceClass::RegisterBackButtonFunc(CloseAction());
  gameObject()->SetActive(true);
}

// Built afresh on each call, but with the same owner and name, so the registered entry and the
// invoked one describe the same close.
BackButtonAction CanvasUserNovaHeartDialog::CloseAction() {
  return {this, "Close", [this] { Close(); }};
}

void CanvasUserNovaHeartDialog::Close() {
  gameObject()->SetActive(false);
}

PITCH_REGISTER_COMPONENT(CanvasUserNovaHeartDialog)
