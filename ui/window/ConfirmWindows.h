// The kit's small pop-up windows on ConfirmBase: the message window with an OK button (error
// and shop confirmations) and the empty treatment placeholder.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ObjRef.h"
#include "ui/window/ButtonDialog.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class TextUnitBase;

// A window with a message label and an OK button. Template properties beside the base's:
// "textMessage", "buttonOk" (child paths).
class ConfirmMessageWindow : public ConfirmBase {
 public:
  TextUnitBase* GetTextMessage() const { return _text_message.get(); }
  ButtonAction* GetButtonOk() const { return _button_ok.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnitBase> _text_message;
  engine::ObjRef<ButtonAction> _button_ok;
  std::string _text_message_path, _button_ok_path;
};

class ConfirmError : public ConfirmMessageWindow {
 public:
  // a_line > 0: a line break every a_line characters.
  void SetTextMessage(std::string_view a_text, int a_line);
};

class ConfirmShop : public ConfirmMessageWindow {};

// A rarity explanation whose button switches to the other one: at start the button's press
// becomes "close this window, then open the button's own dialog".
class ConfirmAboutRaritySwitch : public ConfirmBase {
 public:
  void Start() override;
  void SetSwitchButton(Menu::ButtonDialog* a_button) { _button = a_button; }

 private:
  engine::ObjRef<Menu::ButtonDialog> _button;
};

// The rarity explanation; its button (`_buttonRarityUp`) opens the rarity-up one.
class ConfirmAboutRarity : public ConfirmAboutRaritySwitch {};
// The rarity-up explanation; its button (`_buttonRarity`) opens the rarity one.
class ConfirmAboutRarityUp : public ConfirmAboutRaritySwitch {};

// Holds nothing: its screen puts it where a component is expected.
class ConfirmTreatmentApplicate : public engine::Component {};
