#include "social_data/posting/PostingConnectionDlg.h"

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "social_data/posting/PostingMgr.h"
#include "social_data/posting/PostingWindow.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"

PITCH_REGISTER_COMPONENT(PostingConnectionDlg)

PostingConnectionDlg* PostingConnectionDlg::CreatePostingConnectionDlg(engine::SceneObject* parent,
                                                                       bool camera_on) {
  auto* dialog = MakePostingWindow<PostingConnectionDlg>("PostingConnectionDlg");
  if (!dialog) return nullptr;
  dialog->Startup(camera_on);
  if (parent) dialog->gameObject()->SetParent(parent, false);
  return dialog;
}

BackButtonAction PostingConnectionDlg::CloseAction() {
  return {this, "PostingConnectionDlg.CloseDlg", [this] { CloseDlg(); }};
}

void PostingConnectionDlg::Startup(bool camera_on) {
  _main_obj = Common::GetFindGameObj(gameObject(), "MainObj");
  engine::SceneObject* main = _main_obj.get();
  if (auto* close = main ? Common::GetFindGameObj(main, "ButtonClose") : nullptr) {
    if (auto* button = close->GetComponent<ButtonAction>()) {
      button->SetActionFunction(
          [action = CloseAction()] { BackButtonInterfaceClass::InvokeBackButtonFunc(action); });
    }
  }
  _back = BackButtonInterfaceClass::Create(CloseAction());
  if (engine::SceneObject* camera =
          main ? Common::GetFindGameObj(main, "Dialog Camera") : nullptr) {
    camera->SetActive(camera_on);
  }
}

void PostingConnectionDlg::CloseDlg() {
  gameObject()->SetActive(false);
}

void PostingConnectionDlg::Delete() {
  engine::Destroy(gameObject());
}

void PostingConnectionDlg::OnDestroy() {
  if (_back) BackButtonInterfaceClass::RemoveInterfaceClass(_back);
  _back.reset();
}

engine::Routine PostingConnectionDlg::StartConnection_Coroutine(bool save_local) {
  // Runs on the caller's runner; the dialog may go while it waits.
  const engine::ObjRef<PostingConnectionDlg> self(this);
  const auto posting = PostingMgr::GetInstance();
  const auto game = GameLib::GameMgr::GetInstance();
  _is_connection_success = false;
  if (engine::SceneObject* main = _main_obj.get()) main->SetActive(true);
  engine::SceneObject* main = _main_obj.get();
  auto* ok_button =
      Common::GetFindGameObjComponent_formPath<ButtonAction>(main, "code_issue/btn_code_issue");
  const engine::ObjRef<InputTextField> field(
      main ? Common::GetFindGameObjComponent_formPath<InputTextField>(main, "input_code")
           : nullptr);
  if (posting->IsAccessToken()) {
    _is_connection_success = true;
    co_return;
  }
  game->StartIndicatorPanel(PostingMgr::kIndicatorAlpha);
  {
    engine::Routine request = posting->StartGetRequestTokenAndPinCodePage_Coroutine(this);
    co_await request;
  }
  game->EndIndicatorPanel();
  if (!self || !posting->IsRequestToken()) co_return;
  for (;;) {
    _is_connection_success = false;
    _pin.clear();
    if (ok_button) {
      ok_button->SetActionFunction([this, field] {
        if (field) _pin = field->GetText();
      });
    }
    co_await engine::WaitUntil{[&self] {
      return !self || !self->_pin.empty() || !self->gameObject()->activeInHierarchy();
    }};
    if (!self || _pin.empty()) co_return;
    game->StartIndicatorPanel(PostingMgr::kIndicatorAlpha);
    {
      engine::Routine access = posting->StartGetAccessToken_Coroutine(this, _pin);
      co_await access;
    }
    game->EndIndicatorPanel();
    if (!self) co_return;
    _is_connection_success = posting->IsAccessToken();
    if (_is_connection_success) {
      if (save_local && !game->Loacl_data().Save()) {
        engine::LogError("PostingConnectionDlg: the local settings could not be saved");
      }
      co_await engine::NextFrame{};
      if (self) BackButtonInterfaceClass::InvokeBackButtonFunc(self->CloseAction());
      co_return;
    }
    engine::Routine message =
        ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine(FAILED_MESSAGE, _main_obj.get());
    co_await message;
    if (!self) co_return;
  }
}
