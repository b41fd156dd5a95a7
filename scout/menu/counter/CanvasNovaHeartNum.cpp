/*
 * Shows a heart count and wires its two buttons: Init gives the shop button its scene change,
 * while the detail button gets its action from outside through AddDetailBtnAction.
 */
#include "scout/menu/counter/CanvasNovaHeartNum.h"

#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/CommonText.h"
#include "scout/menu/ScoutPart.h"
#include "ui/scene/FadeManager.h"

void CanvasNovaHeartNum::Init() {
  _numText = ScoutPart<TextUnit>(gameObject(), "_dytext_heart_Required_number");
  _detailBtn = gameObject()->GetComponent<ButtonAction2>();
  _shopBtn = ScoutPart<ButtonAction2>(gameObject(), "icon_NovaHeart_buy");
  if (ButtonAction2* shop = _shopBtn.get()) {
    shop->AddActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel(kShopScene, 0.2f, -0.2f, false); });
  }
}

void CanvasNovaHeartNum::SetNum(int64_t num) {
  if (TextUnit* text = _numText.get()) text->SetText(CommonText::GetValueCommaStr(num));
}

// The action is added to those already on the button and does not replace them. Before Init has
// found the button, the call has no effect and the action is dropped.
void CanvasNovaHeartNum::AddDetailBtnAction(ButtonAction2::DelegateFunc btn_action) {
  if (ButtonAction2* detail = _detailBtn.get()) detail->AddActionFunction(std::move(btn_action));
}

PITCH_REGISTER_COMPONENT(CanvasNovaHeartNum)
