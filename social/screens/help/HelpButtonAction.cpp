/*
 * Opens a pop-up help page on a button press and takes it down again. The template core does the
 * wiring, the page address and the closing, while the two kinds below it supply how the dialog is
 * found or built and how it is brought up. A press goes through the button's action function to
 * ActionScene, which finishes the set-up if needed, shows the dialog and then loads the page.
 * Closing runs through the function handed to the dialog.
 */
#include "social/screens/help/HelpButtonAction.h"

#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "home/widgets/WebView.h"
#include "social/screens/help/HelpPage.h"
#include "social/screens/help/StdHelp.h"
#include "ui/window/ConfirmBase.h"

namespace help {

template <class Base>
HelpButtonCore<Base>::HelpButtonCore() : _url(DEFAULT_HELP_URL) {}

// InitKind goes first because it may create the dialog and the close button that the lines after
// it wire up. Start and ActionScene both call this, and _init makes the later calls return at
// once.
template <class Base>
void HelpButtonCore<Base>::Init() {
  if (_init) return;
  InitKind();
  this->SetPlaySe(_dec_other_se_play_flg ? "se_0008" : "se_0001");
  engine::ObjRef<HelpButtonCore> self(this);
  if (_confirm) {
    _confirm->SetFunctionCloseButton(ConfirmBase::DelegateFunc(this, "Close", [self] {
      if (self) self->Close();
    }));
  }
  if (_close_btn) {
    _close_btn->SetPlaySe("se_0002");
    engine::ObjRef<ConfirmBase> confirm = _confirm;
    // The button only turns the dialog off; hiding the web view and running the close callback
    // belong to Close, which the dialog holds as its close function.
    _close_btn->SetActionFunction([confirm] {
      if (confirm) confirm->Off();
    });
  }
  _init = true;
}

template <class Base>
void HelpButtonCore<Base>::Start() {
  Base::Start();
  Init();
}

template <class Base>
void HelpButtonCore<Base>::HideDialog() {
  if (_obj_confirm) _obj_confirm->SetActive(false);
}

// Init runs here too, so a press that comes before Start still finds the dialog set up. An _id of
// -1 means no category, and the earlier selection in StdHelp then stays.
template <class Base>
void HelpButtonCore<Base>::ActionScene() {
  Init();
  // The category a player opened is the one the detail scene shows next.
  if (_id != -1) StdHelp::Select(_id, _name);
  if (_close_btn) _close_btn->SetVisible(true);
  const std::string address = HelpPageAddress(_url, _id, TimeManager::GetNowDateTime());
  OpenDialog();
  // Close returns at once while this flag is set, so without the reset a second opening could not
  // be closed.
  _is_close = false;
  if (_web_view) {
    _web_view->OpenWebPageWindow(address);
  } else {
    engine::LogError("HelpButtonAction: no web view for " + address);
  }
}

template <class Base>
void HelpButtonCore<Base>::Close() {
  if (_is_close) return;
  if (_web_view) _web_view->CloseWebView();
  HideDialog();
  if (_close_action) _close_action();
  _is_close = true;
}

template <class Base>
std::string HelpButtonCore<Base>::GetHelpUrl(std::string_view now_scene) {
  // The namespace must be spelled out: the bare name would find this member first and call itself
  // without end.
  return help::GetHelpUrl(now_scene);
}

template <class Base>
void HelpButtonCore<Base>::ReadProperties(const engine::PropertyReader& reader) {
  Base::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _web_view, _close_btn, _obj_confirm, _confirm);
  // The present value is passed as the fallback, so a template without the key keeps it.
  _url = reader.GetString("_url", _url);
  _id = reader.GetInt("_id", _id);
  _dec_other_se_play_flg = reader.GetBool("_dec_other_se_play_flg", _dec_other_se_play_flg);
}

// The member bodies are in this file and the header declares both instantiations extern, so a
// further base class needs its own line here.
template class HelpButtonCore<ButtonAction>;
template class HelpButtonCore<ButtonAction2>;

// --- on a sprite -------------------------------------------------------------------------------

void HelpButtonAction::Awake() {
  ButtonAction::Awake();
  HideDialog();
  engine::ObjRef<HelpButtonAction> self(this);
  SetActionFunction(DelegateFunc(this, "ActionScene", [self] {
    if (self) self->ActionScene();
  }));
}

void HelpButtonAction::OpenDialog() {
  if (_confirm) {
    _confirm->gameObject()->SetActive(false);
    _confirm->On();
  }
  ResetState();
  if (!_obj_confirm) return;
  _obj_confirm->SetActive(true);
  // The position is worked out again on each opening, from where the main camera sees screen point
  // (0, 0). The depth is then fixed at -20, whatever the camera's own; without a main camera the
  // dialog stays where it was.
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vec3 world = camera->ScreenToWorld({0.0f, 0.0f, 0.0f});
    world.z = -20.0f;
    _obj_confirm->SetWorldPosition(world);
  }
}

// --- on a screen-space image -------------------------------------------------------------------

void HelpButtonAction2::Awake() {
  ButtonAction2::Awake();
  HideDialog();
  if (_confirm) _confirm->gameObject()->SetActive(false);
  // An action function set before Awake is kept, unlike in the sprite kind, which sets its own
  // regardless.
  if (!GetActionFunctionFlg()) {
    engine::ObjRef<HelpButtonAction2> self(this);
    SetActionFunction(DelegateFunc(this, "ActionScene", [self] {
      if (self) self->ActionScene();
    }));
  }
}

void HelpButtonAction2::InitKind() {
  // Parts set in the template win; only without a dialog object is one built, as a sibling of the
  // button and not as its child.
  if (!_obj_confirm) {
    engine::SceneObject* root = engine::Instantiate(CONFIRM_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("HelpButtonAction2: no dialog ") + CONFIRM_TEMPLATE);
      return;
    }
    root->SetParent(gameObject()->parent(), true);
    _obj_confirm = root;
    engine::SceneObject* dialog = Common::GetFindGameObj_formPath(root, "Dialog0");
    _confirm = dialog ? dialog->GetComponent<ConfirmBase>() : nullptr;
    _close_btn = Common::GetFindGameObjComponent_formPath<ButtonAction>(dialog, "BtnClose");
    _web_view = Common::GetFindGameObjComponent_formPath<WebView>(root, "WebView");
    _camera = Common::GetFindGameObjComponent_formPath<engine::Camera>(root, "Dialog Camera");
  }
  HideDialog();
  if (_confirm) _confirm->gameObject()->SetActive(false);
}

void HelpButtonAction2::OpenDialog() {
  ResetState();
  if (_obj_confirm) {
    _obj_confirm->SetActive(true);
    _obj_confirm->SetLocalPosition({100.0f, 0.0f, 0.0f});
  }
  if (_confirm) _confirm->On();
}

bool HelpButtonAction2::IsOpenConfirm() const {
  // This reads the object's own active flag, so an inactive parent does not make it false.
  return _obj_confirm && _obj_confirm->activeSelf();
}

// Call it after Init when the dialog is built from the template, because before that both parts
// are empty and nothing changes. The mask has one bit: layer 5 gives 1 << 5 = 32.
void HelpButtonAction2::SetLayer(std::string_view layerName) {
  const int layer = engine::Layers::NameToLayer(layerName);
  if (layer < 0) {
    engine::LogError("HelpButtonAction2: no layer " + std::string(layerName));
    return;
  }
  if (_obj_confirm) Common::SetLayer2(_obj_confirm.get(), layer);
  if (_camera) _camera->SetCullingMask(1u << layer);
}

void HelpButtonAction2::ReadProperties(const engine::PropertyReader& reader) {
  HelpButtonCore<ButtonAction2>::ReadProperties(reader);
  reader.Bind("_camera", _camera);
}

}  // namespace help

PITCH_REGISTER_COMPONENT_AS(help::HelpButtonAction, HelpButtonAction)
PITCH_REGISTER_COMPONENT_AS(help::HelpButtonAction2, HelpButtonAction2)
