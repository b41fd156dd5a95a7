#pragma once

// The name input of the opening story: the owner name, then the team name, each typed into an
// immediate-mode field of at most eight characters and sent to the name server
// ("web/namechange/exe_name_change.php", the name as base64 of its UTF-8 bytes). A refused
// name, or a request that gets no answer, leaves the dialog at the same stage with the typed
// name and the field enabled again. When both are accepted the completion action runs and
// the dialog closes. The back key does not close it.
// Template "Prefabs/Adv/ConfirmInputName"; properties (besides the window's): "_button",
// "_confirm_fail", "_text_navi_message", "_ownObj", "_teamObj".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/namechange/StdNameChange.h"
#include "engine/EngineFwd.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/gui/GuiScaler.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class HttpLoader;
class TextUnit;

namespace Adv {

class ConfirmAdvInputName : public ConfirmBase {
 public:
  static constexpr float INPUT_BOX_X = 150.0f;
  static constexpr float INPUT_BOX_Y = 290.0f;
  static constexpr float INPUT_BOX_WIDTH = 550.0f;
  static constexpr float INPUT_BOX_HEIGHT = 50.0f;
  static constexpr int32_t INPUT_FONT_SIZE = 36;
  static constexpr int32_t INPUT_STRING_LIMIT = 8;
  static constexpr const char* INPUTE_BEFORE_TEXT = "Please enter your\nname.";
  static constexpr const char* INPUTE_AFTER_TEXT = "Is this your name?";
  static constexpr const char* FONT = "FOT-NEWRODINPRON-DB";
  // The request is the settings window's too.
  static constexpr const char* REQUEST_KEY = NameChange::StdNameChange::REQUEST_KEY;
  enum class Stage { OWNER, TEAM };

  void Init();
  // Opens for the owner name; `action` runs when both names are accepted.
  void Open(std::function<void()> action);
  // Opens without a back-key entry.
  void On() override;
  void Close();
  void ExeNameChange();
  void ExeTeamNameChange();
  // One pass of the immediate-mode GUI (the field helper calls it).
  void OnGUI();

  Stage GetStage() const { return _stage; }
  const std::string& GetInputName() const { return _input_name; }
  bool IsRequesting() const { return _requesting; }

  bool _active = false;
  std::function<void()> _comp_callback;

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine NameChangeRoutine(Stage stage);
  void SetName(std::string name);
  void StartRequest(Stage stage);

  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<ConfirmBase> _confirm_fail;
  engine::ObjRef<TextUnit> _text_navi_message;
  engine::ObjRef<engine::SceneObject> _ownObj;
  engine::ObjRef<engine::SceneObject> _teamObj;
  GuiScaler _gui_scaler{1138.0f, 640.0f, false};
  engine::GuiStyle _style;
  engine::GuiTextEdit _edit;
  std::string _input_name = "Name";
  Stage _stage = Stage::OWNER;
  bool _requesting = false;
  std::shared_ptr<HttpLoader> _http_loader;
};

// Draws the dialog's field in the GUI pass while the dialog's object is active.
class AdvInputNameField : public engine::GuiBehaviour {
 public:
  void SetOwner(ConfirmAdvInputName* owner) { _owner = owner; }
  void OnGUI() override;

 private:
  engine::ObjRef<ConfirmAdvInputName> _owner;
};

}  // namespace Adv
