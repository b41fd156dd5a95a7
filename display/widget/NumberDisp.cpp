// Reading the player's hearts or gold, formatting them with separators, and the plus button.
#include "display/widget/NumberDisp.h"

#include "data/user/UserData.h"
#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

// Shows one of the player's amounts in a text label and wires up the button beside it. Awake finds
// the label, Start sets up the layer, sorting and button and then draws the first amount, and
// updateDisp reads the amount afresh on each call, since nothing here watches for changes.
void NumberDisp::Awake() {
  // A label assigned beforehand wins over the configured path.
  if (_textUnit) return;
  engine::SceneObject* obj = gameObject()->Find(_text_path);
  _textUnit = obj ? obj->GetComponent<TextUnit>() : nullptr;
}

void NumberDisp::Start() {
  engine::SceneObject* self = gameObject();
  self->SetLayerRecursively(self->layer());
  if (engine::SceneObject* plus = self->Find("btn_plus_circle")) {
    auto* spr = plus->GetComponent<engine::SpriteRenderer>();
    if (spr && _textUnit) {
      // The plus picture takes the label's sorting order and layer, so the two are sorted alike
      // against the rest of the screen.
      spr->SetSortingOrder(_textUnit->GetSortingOrder());
      spr->SetSortingLayerName(_textUnit->GetSortingLayerName());
    }
  }
  if (engine::SceneObject* back = self->Find("own_heart_back")) {
    if (auto* button = back->GetComponent<ButtonAction>())
      button->SetActionFunction([] { DisplayServices::Get().OpenVirtualCurrencyWindow(-1); });
  }
  updateDisp();
}

void NumberDisp::updateDisp() {
  int64_t amount = 0;
  switch (_type) {
    case DispType::HEART:
      amount = DisplayServices::Get().GetItemNum("1");
      break;
    case DispType::GOLD:
      amount = UserData::GetGold();
      break;
    case DispType::BALL:
      break;
  }
  if (!_textUnit) {
    engine::LogError("NumberDisp '" + gameObject()->Path() + "': no TextUnit to show the amount");
    return;
  }
  // The separators are already in the string, so SetText runs with its defaults, without wrapping
  // or number formatting of its own.
  _textUnit->SetText(Common::GetValueCommaStr(amount));
}

void NumberDisp::ReadProperties(const engine::PropertyReader& reader) {
  _text_path = reader.GetString("text", "");
  const int type = reader.GetInt("dispType", 1);
  _type = static_cast<DispType>(type);
}

PITCH_REGISTER_COMPONENT(NumberDisp)
