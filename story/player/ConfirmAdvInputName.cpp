/*
 * Runs the two-stage name dialog as a small state machine: `_stage` says which name is asked for,
 * `_active` whether the field is drawn and takes text, `_requesting` whether an answer is awaited.
 * Init prepares the dialog and leaves it closed, and Open shows it. In the GUI pass the helper
 * component calls OnGUI, which feeds the typed text through SetName. A button press or an Exe call
 * goes through StartRequest into a coroutine, which waits for the answer and then moves on to the
 * team name, closes the dialog or gives the field back.
 */
#include "story/player/ConfirmAdvInputName.h"

#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "foundation/common/Common.h"
#include "foundation/component/Pauser.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"
#include "ui/gui/KstGUIText.h"

namespace Adv {

namespace {

// At most the limit's characters, no control characters.
std::string OneLine(std::string_view text) {
  std::string line = GuiScaler::SetNoLineBreakString(text);
  // Counting characters instead of bytes keeps multi-byte names whole: nine characters of three
  // bytes each are cut to eight, 24 bytes, and never in the middle of one.
  const auto characters = engine::SplitCharacters(line);
  if (characters.size() <= static_cast<std::size_t>(ConfirmAdvInputName::INPUT_STRING_LIMIT)) {
    return line;
  }
  std::string cut;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ConfirmAdvInputName::INPUT_STRING_LIMIT);
       ++i) {
    cut += characters[i];
  }
  return cut;
}

}  // namespace

void ConfirmAdvInputName::Init() {
  _style.font = FONT;
  _gui_scaler.Calc(1138.0f, 640.0f, false);
  _style.fontSize =
      static_cast<int>(static_cast<float>(INPUT_FONT_SIZE) * _gui_scaler.GetScaleRate());
  _style.textColor = engine::Color::White();
  _style.alignment = engine::TextAnchor::MiddleCenter;
  SetName(UserData::GetOwnerName());
  _stage = Stage::OWNER;
  if (_ownObj) _ownObj->SetActive(true);
  if (_teamObj) _teamObj->SetActive(false);
  if (_button) {
    _button->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<ConfirmAdvInputName> self(this);
    _button->SetActionFunction([self] {
      // The stage is read at the time of the press, so one action serves both names.
      if (self) self->StartRequest(self->_stage);
    });
  }
  // Added once only, so a repeated Init does not draw the field twice.
  if (!gameObject()->GetComponent<AdvInputNameField>()) {
    gameObject()->AddComponent<AdvInputNameField>()->SetOwner(this);
  }
  _active = false;
  Close();
  if (_confirm_fail) _confirm_fail->Off();
}

// Every change of the name passes here, which keeps the message and the button in step with it: an
// empty name brings back the request to type and marks the button invalid.
void ConfirmAdvInputName::SetName(std::string name) {
  _input_name = OneLine(name);
  if (_text_navi_message) {
    _text_navi_message->SetText(_input_name.empty() ? INPUTE_BEFORE_TEXT : INPUTE_AFTER_TEXT);
  }
  if (_button) _button->_invalid_flg = _input_name.empty();
}

void ConfirmAdvInputName::Open(std::function<void()> action) {
  _active = true;
  _comp_callback = std::move(action);
  On();
}

// When the window is already up this returns early, but Open has by then replaced the completion
// action.
void ConfirmAdvInputName::On() {
  if (IsActive()) return;
  Pauser::Pause("ScrollInterface", false, true);
  gameObject()->SetActive(true);
  if (_scale_flg) Scale(0.25f, 0.3f);
}

void ConfirmAdvInputName::Close() {
  _active = false;
  OffBase();
}

void ConfirmAdvInputName::ExeNameChange() {
  StartRequest(Stage::OWNER);
}

void ConfirmAdvInputName::ExeTeamNameChange() {
  StartRequest(Stage::TEAM);
}

void ConfirmAdvInputName::StartRequest(Stage stage) {
  // Ignores a second press while an answer is awaited, as well as an empty name.
  if (_requesting || _input_name.empty()) return;
  _active = false;
  StartRoutine(NameChangeRoutine(stage));
}

engine::Routine ConfirmAdvInputName::NameChangeRoutine(Stage stage) {
  _requesting = true;
  if (!_http_loader) _http_loader = std::make_shared<HttpLoader>();
  // The copy makes sure that the name stored after the wait is the one that was sent.
  const std::string name = _input_name;
  using NameChange::StdNameChange;
  StdNameChange::Start(
      *_http_loader, name,
      stage == Stage::OWNER ? StdNameChange::Type::OWNER : StdNameChange::Type::TEAM);
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  // Cleared before the answer is judged, so a refused name can be corrected and sent again.
  _requesting = false;
  const Dict* response = _http_loader->GetResponceData(REQUEST_KEY);
  if (!StdNameChange::IsAccepted(response)) {
    // The request layer shows its own panel when no answer came; either way the same stage
    // stays open with the name typed so far.
    if (response && _confirm_fail) {
      engine::ObjRef<ConfirmAdvInputName> self(this);
      // The field stays off while the refusal panel is up; the panel's callback turns it on again.
      _confirm_fail->SetFunctionDisable([self] {
        if (self) self->_active = true;
      });
      _confirm_fail->On();
    } else {
      _active = true;
    }
    co_return;
  }
  if (stage == Stage::OWNER) {
    UserData::SetOwnerName(name);
    // The field now starts from the stored team name; if that is empty, the button stays invalid
    // until something is typed.
    SetName(UserData::GetTeamName());
    _stage = Stage::TEAM;
    if (_ownObj) _ownObj->SetActive(false);
    if (_teamObj) _teamObj->SetActive(true);
    _active = true;
    co_return;
  }
  UserData::SetTeamName(name);
  // Copied because the action may call Open, which would overwrite `_comp_callback` while it runs.
  // The dialog is closed before the action starts, so such a reopening is not undone.
  const std::function<void()> done = _comp_callback;
  Close();
  if (done) done();
}

void ConfirmAdvInputName::OnGUI() {
  if (!_active) return;
  _gui_scaler.Calc(static_cast<float>(1138), static_cast<float>(640), false);
  const engine::Rect rect =
      _gui_scaler.GetRect(INPUT_BOX_X, INPUT_BOX_Y, INPUT_BOX_WIDTH, INPUT_BOX_HEIGHT);
  SetName(KstGUIText::TextField(rect, _input_name, INPUT_STRING_LIMIT, _style));
}

void ConfirmAdvInputName::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _button, _confirm_fail, _text_navi_message, _ownObj, _teamObj);
}

PITCH_REGISTER_COMPONENT(ConfirmAdvInputName)

void AdvInputNameField::OnGUI() {
  if (_owner) _owner->OnGUI();
}

PITCH_REGISTER_COMPONENT(AdvInputNameField)

}  // namespace Adv
