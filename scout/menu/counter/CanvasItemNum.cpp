/*
 * Shows an item's icon and count through references that Init looks up on Awake; the setters do
 * nothing for a part that was not found.
 */
#include "scout/menu/counter/CanvasItemNum.h"

#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/CommonText.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/button/GachaVer5Btn.h"

void CanvasItemNum::Init() {
  _icon = ScoutPart<engine::UIImage>(gameObject(), "icon");
  _numText = ScoutPart<TextUnit>(gameObject(), "_dytext_num");
}

void CanvasItemNum::SetNum(int64_t num) {
  // The comma text goes to the string overload, so 12500 is shown as 12,500.
  SetNum(CommonText::GetValueCommaStr(num));
}

void CanvasItemNum::SetNum(std::string_view num_str) {
  if (TextUnit* text = _numText.get()) text->SetText(num_str);
}

void CanvasItemNum::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
  engine::UIImage* icon = _icon.get();
  if (!icon) return;
  icon->SetSprite(std::move(sprite));
  // The width is fitted after the sprite is set, because it follows the new sprite's proportions.
  FitImageWidthToSprite(*icon);
}

PITCH_REGISTER_COMPONENT(CanvasItemNum)
