// The message windows' parts and text.
#include "ui/window/ConfirmWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"

// Connects the message windows' label and OK button and rewires the rarity windows' button.
// ReadProperties stores the child paths that Awake resolves, so the properties have to be read
// before Awake.
void ConfirmMessageWindow::Awake() {
  ConfirmBase::Awake();
  ChildRef::Resolve(_text_message, gameObject(), _text_message_path);
  ChildRef::Resolve(_button_ok, gameObject(), _button_ok_path);
}

void ConfirmMessageWindow::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  _text_message_path = reader.GetString("textMessage", "");
  _button_ok_path = reader.GetString("buttonOk", "");
}

void ConfirmError::SetTextMessage(std::string_view a_text, int a_line) {
  if (TextUnitBase* text = GetTextMessage()) text->SetText(a_text, a_line, 0);
}

void ConfirmAboutRaritySwitch::Start() {
  // The button has to be handed over through SetSwitchButton before Start runs; with none set, no
  // action is installed.
  Menu::ButtonDialog* button = _button.get();
  if (!button) return;
  button->SetActionFunction([this, button] {
    Off();
    button->ActionScene();
  });
}

PITCH_REGISTER_COMPONENT(ConfirmError)
PITCH_REGISTER_COMPONENT(ConfirmShop)
PITCH_REGISTER_COMPONENT(ConfirmAboutRarity)
PITCH_REGISTER_COMPONENT(ConfirmAboutRarityUp)
PITCH_REGISTER_COMPONENT(ConfirmTreatmentApplicate)
