#include "social_data/posting/PostingMenuDlg.h"

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "social_data/posting/PostingConnectionDlg.h"
#include "social_data/posting/PostingMgr.h"
#include "social_data/posting/PostingWindow.h"
#include "ui/control/ButtonAction.h"

PITCH_REGISTER_COMPONENT(PostingMenuDlg)

namespace {

void OnPress(engine::SceneObject* area, const char* button_name, std::function<void()> action) {
  engine::SceneObject* obj = area ? Common::GetFindGameObj(area, button_name) : nullptr;
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(action));
  }
}

}  // namespace

engine::Routine PostingMenuDlg::CreatePostingMenuDlg_Coroutine(engine::SceneObject* parent) {
  const engine::ObjRef<PostingMenuDlg> menu(CreatePostingMenuDlg(parent));
  co_await engine::WaitUntil{[&menu] { return !menu || menu->IsEnd(); }};
  if (menu) menu->Delete();
}

PostingMenuDlg* PostingMenuDlg::CreatePostingMenuDlg(engine::SceneObject* parent) {
  auto* menu = MakePostingWindow<PostingMenuDlg>("PostingMenuDlg");
  if (!menu) return nullptr;
  menu->Startup();
  menu->_parent_obj = parent;
  if (parent) menu->gameObject()->SetParent(parent, false);
  return menu;
}

BackButtonAction PostingMenuDlg::CloseAction() {
  return {this, "PostingMenuDlg.Close", [this] { Close(); }};
}

void PostingMenuDlg::Startup() {
  _runner_obj = GameLib::GameMgr::GetInstance()->CreateSysObj("PostingMenuRunner");
  if (engine::SceneObject* runner = _runner_obj.get()) {
    _runner = runner->AddComponent<engine::Component>();
  }
  PostingMgr::GetInstance();
  _link_clear = Common::GetFindGameObj(gameObject(), "link_clear");
  OnPress(_link_clear.get(), "btn_link_clear",
          [this] { StartRoutine(StartClearCoroutine(), "StartClearCoroutine"); });
  _code_issue = Common::GetFindGameObj(gameObject(), "code_issue");
  OnPress(_code_issue.get(), "btn_code_issue", [this] {
    if (engine::Component* runner = _runner.get()) {
      runner->StartRoutine(tmp_StartConnection(), "tmp_StartConnection");
    }
  });
  OnPress(gameObject(), "ButtonClose",
          [action = CloseAction()] { BackButtonInterfaceClass::InvokeBackButtonFunc(action); });
  _back = BackButtonInterfaceClass::Create(CloseAction());
  UpdateParam();
}

void PostingMenuDlg::UpdateParam() {
  const auto posting = PostingMgr::GetInstance();
  const bool linked = posting->IsAccessToken();
  Common::SetFindTextVal2(
      gameObject(), NAME_PATH,
      linked ? posting->GetAccessToken()->ScreenName.value_or("") : std::string(UNREGISTERED));
  if (engine::SceneObject* area = _code_issue.get()) area->SetActive(!linked);
  if (engine::SceneObject* area = _link_clear.get()) area->SetActive(linked);
}

void PostingMenuDlg::Close() {
  _is_end = true;
  gameObject()->SetActive(false);
}

void PostingMenuDlg::Delete() {
  if (engine::SceneObject* runner = _runner_obj.get()) engine::Destroy(runner);
  engine::Destroy(gameObject());
}

void PostingMenuDlg::OnDestroy() {
  // Gone without Delete (a scene change): what runs for it stops with its runner.
  if (engine::SceneObject* runner = _runner_obj.get()) engine::Destroy(runner);
  if (_back) BackButtonInterfaceClass::RemoveInterfaceClass(_back);
  _back.reset();
}

engine::Routine PostingMenuDlg::tmp_StartConnection() {
  // Runs on the menu's runner, which goes with the menu.
  const engine::ObjRef<PostingMenuDlg> self(this);
  const engine::ObjRef<PostingConnectionDlg> pin(
      PostingConnectionDlg::CreatePostingConnectionDlg(_parent_obj.get(), true));
  if (!pin) co_return;
  const engine::Vec3 at = pin->gameObject()->localPosition();
  pin->gameObject()->SetLocalPosition({at.x, at.y, gameObject()->localPosition().z - 0.01f});
  gameObject()->SetActive(false);
  {
    engine::Routine connection = pin->StartConnection_Coroutine(true);
    co_await connection;
  }
  if (pin) pin->Delete();
  if (!self) co_return;
  gameObject()->SetActive(true);
  UpdateParam();
}

engine::Routine PostingMenuDlg::StartClearCoroutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(PostingMgr::kIndicatorAlpha);
  {
    engine::Routine clear = PostingMgr::GetInstance()->ClearData_Coroutine();
    co_await clear;
  }
  if (!game->Loacl_data().Save())
    engine::LogError("PostingMenuDlg: the local settings could not be saved");
  UpdateParam();
  game->EndIndicatorPanel();
}
