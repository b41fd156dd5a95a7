/*
 * Fills a draw button from its data and greys it when the draw cannot be made. `Init` finds the
 * parts once and must come before `Setup`, which may be called again whenever the data changes.
 * `Setup` runs a fixed sequence: show the button, set icon and action, restore the valid look,
 * then call the virtual steps for invalid state, cost text and extras. The count and discount
 * variants override only the steps they need.
 */
#include "scout/menu/button/GachaVer5Btn.h"

#include <string>

#include "data/item/ItemData.h"
#include "display/DisplayServices.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonText.h"
#include "scout/menu/ScoutPart.h"

void FitImageWidthToSprite(engine::UIImage& image) {
  const std::shared_ptr<engine::Sprite>& sprite = image.sprite();
  auto* rect = image.gameObject()->GetComponent<engine::RectTransform>();
  if (!sprite || !rect) return;
  const engine::Rect r = sprite->rect();
  // Guards the division below; a sprite without height leaves the size alone.
  if (r.h <= 0) return;
  const engine::Vec2 size = rect->sizeDelta();
  // A 60 by 30 sprite on an image 40 high gives a width of 40 * 60 / 30 = 80.
  rect->SetSizeDelta(engine::Vec2{size.y * r.w / r.h, size.y});
}

void GachaVer5BtnData::Init(int32_t item_id, int32_t use_item_num,
                            ButtonAction2::DelegateFunc btn_action) {
  _itemId = item_id;
  _useItemNum = use_item_num;
  _btnAction = std::move(btn_action);
  // The sheet's sprites are named by image id, not item id, hence the lookup.
  _useItemSprite = DelaySprite::GetSprite(
      kIconSheet, std::to_string(ItemManager::GetImageId_fromItemId(item_id)));
}

void GachaVer5Btn::Init(engine::SceneObject* obj) {
  _obj = obj;
  _btn = obj->GetComponent<ButtonAction2>();
  _useItemImage = ScoutPart<engine::UIImage>(obj, "use_item/icon");
  _useItemNum = ScoutPart<TextUnit>(obj, "use_item/_dytext_num");
  _textInvalid = ScoutPart<TextUnit>(obj, "textInvalid");
  // Hidden for all variants; only the discount button shows it again.
  if (TextUnit* text = _textInvalid.get()) text->gameObject()->SetActive(false);
  if (ButtonAction2* btn = _btn.get()) {
    for (engine::UIImage* image : obj->GetComponentsInChildren<engine::UIImage>(true)) {
      btn->AddImage(image);
    }
  }
  // Comes last because the count variant looks up its digits through `_obj`.
  InitSub();
}

void GachaVer5Btn::Setup(const std::shared_ptr<GachaVer5BtnData>& gacha_btn_data,
                         bool is_invalid_btn_not_enough_item) {
  engine::SceneObject* obj = _obj.get();
  if (!obj) return;
  if (!gacha_btn_data) {
    obj->SetActive(false);
    return;
  }
  obj->SetActive(true);
  if (engine::UIImage* icon = _useItemImage.get()) {
    icon->SetSprite(gacha_btn_data->GetUseItemSprite());
    FitImageWidthToSprite(*icon);
  }
  ButtonAction2* btn = _btn.get();
  if (btn) {
    // Cleared first, so that repeated setups do not pile up actions on one button.
    btn->ResetActionFunction();
    btn->AddActionFunction(gacha_btn_data->GetBtnAction());
  }
  // Holding exactly the cost is enough: with a cost of 10, 10 held passes and 9 does not. The held
  // amount is asked for only when the flag is set.
  const bool short_of_item =
      is_invalid_btn_not_enough_item &&
      DisplayServices::Get().GetItemNum(std::to_string(gacha_btn_data->GetUseItemId())) <
          gacha_btn_data->GetUseItemNum();
  // The valid look is restored first because the base `SetupInvalidState` does nothing for a valid
  // button, which would otherwise stay grey from an earlier setup.
  if (btn) btn->SetActive(true);
  if (TextUnit* num = _useItemNum.get()) num->SetColor(VALID_COLOR);
  SetupInvalidState(!gacha_btn_data->IsValid() || short_of_item);
  SetupItemNumText(*gacha_btn_data);
  SetupSub(*gacha_btn_data);
}

void GachaVer5Btn::SetInvalidLook() {
  if (ButtonAction2* btn = _btn.get()) btn->SetActive(false);
  if (TextUnit* num = _useItemNum.get()) num->SetColor(INVALID_COLOR);
}

void GachaVer5Btn::SetupInvalidState(bool is_invalid) {
  if (is_invalid) SetInvalidLook();
}

void GachaVer5Btn::SetupItemNumText(const GachaVer5BtnData& data) {
  if (TextUnit* num = _useItemNum.get()) {
    num->SetText(CommonText::GetValueCommaStr(data.GetUseItemNum()), 0);
  }
}

void GachaVer5VariableBtn::InitSub() {
  _tryMultiNumImage_keta1 = ScoutPart<engine::UIImage>(_obj.get(), "try_num/1");
  _tryMultiNumImage_keta2 = ScoutPart<engine::UIImage>(_obj.get(), "try_num/10");
}

void GachaVer5VariableBtn::SetupSub(const GachaVer5BtnData& data) {
  const auto* variable = dynamic_cast<const GachaVer5BtnVariableData*>(&data);
  // Data without a draw count leaves the digits as they are.
  if (!variable) return;
  const int32_t count = variable->GetTryNum();
  if (engine::UIImage* units = _tryMultiNumImage_keta1.get()) {
    // A count of 7 shows "7" with the tens image hidden; 10 shows "0" with it visible.
    units->SetSprite(DelaySprite::GetSprite(kDigitSheet, std::to_string(count % 10)));
    units->gameObject()->SetActive(true);
  }
  if (engine::UIImage* tens = _tryMultiNumImage_keta2.get()) {
    tens->gameObject()->SetActive(count > 9);
  }
}

// Replaces the base step, so it also hides the text again once the button is valid.
void GachaVer5DiscountBtn::SetupInvalidState(bool is_invalid) {
  if (TextUnit* text = _textInvalid.get()) text->gameObject()->SetActive(is_invalid);
  if (!is_invalid) return;
  SetInvalidLook();
  if (TextUnit* text = _textInvalid.get()) text->SetText(TEXT_COMPLETE, 0);
}
