// The back-to-title and quit windows: parts, answer, and the routines that act on it.
#include "ui/window/YesNoWindow.h"

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/CommonManager.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "ui/scene/FadeManager.h"

namespace {

// Takes the yes/no windows from template to answer and clean-up. Open instantiates the template,
// lets Init wire the buttons and the back key, counts the window and starts its routine on the
// game manager's behaviour. A press only records the answer: Close sets _isClose, which WaitAnswer
// polls each frame, and the routine then acts on it and destroys the window. The _counted flag
// lets both the routine and OnDestroy call Uncount while the count drops once.
BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
}

// Runs at each successful Open and installs the same check again; the lambda captures nothing, so
// it does not depend on the window that installed it.
void InstallOpenCheck() {
  BackButtonCtrl::SetPassWindowOpenCheck([] {
    return WindowBackToTitle::IsVisibleWindow() || WindowCloseApplication::IsVisibleWindow();
  });
}

}  // namespace

void YesNoWindow::Init(CommonManager* commonManager) {
  _commonManager = commonManager;
  gameObject()->SetActive(true);
  FindObj();
  // The handlers hold a reference instead of this, so a press arriving after the window is
  // destroyed finds null and does nothing.
  engine::ObjRef<YesNoWindow> self(this);
  auto close = [self](bool yes) {
    return [self, yes] {
      YesNoWindow* w = self.get();
      if (!w) return;
      // The first answer stands: after a no has closed the window, a later yes finds _isClose set
      // and leaves _isYes false.
      if (yes && !w->_isClose) w->_isYes = true;
      w->Close();
    };
  };
  if (ButtonAction2* b = _btnYes.get()) b->SetActionFunction(close(true));
  if (ButtonAction2* b = _btnNo.get()) b->SetActionFunction(close(false));
  if (ButtonAction2* b = _btnReturn.get()) b->SetActionFunction(close(false));
  if (BackButtonCtrl* ctrl = BackKey()) ctrl->AddTarget(*this);
}

void YesNoWindow::FindObj() {
  engine::SceneObject* canvas = Common::GetFindGameObj_formPath(gameObject(), "Canvas");
  auto find = [canvas](const char* name) {
    return canvas ? Common::GetFindGameObj(canvas, name) : nullptr;
  };
  if (engine::SceneObject* o = find("Text_title"))
    _textTitle = o->GetComponent<engine::TextLabel>();
  if (engine::SceneObject* o = find("button_yes")) _btnYes = o->GetComponent<ButtonAction2>();
  if (engine::SceneObject* o = find("button_no")) _btnNo = o->GetComponent<ButtonAction2>();
  if (engine::SceneObject* o = Common::GetFindGameObj(gameObject(), "return"))
    _btnReturn = o->GetComponent<ButtonAction2>();
  // Only the yes and no buttons are required; a template without "return" is accepted silently.
  if (!_btnYes || !_btnNo)
    engine::LogError("YesNoWindow: the template lacks \"button_yes\" or \"button_no\"");
}

void YesNoWindow::SetText(const std::string& str) {
  if (engine::TextLabel* t = _textTitle.get()) t->SetText(str);
}

// The function is added beside the closing action that Init set, and only on the no and return
// buttons, so a yes never runs it. Call it after Init, which looks the buttons up.
void YesNoWindow::AddCloseBtnFunc(ButtonAction2::DelegateFunc func) {
  if (ButtonAction2* b = _btnNo.get()) b->AddActionFunction(func);
  if (ButtonAction2* b = _btnReturn.get()) b->AddActionFunction(func);
}

// Marks the window answered but leaves its object alive, since the routine still has to read the
// answer from it. A second call returns early, so the back-key target is removed once.
void YesNoWindow::Close() {
  if (_isClose) return;
  for (ButtonAction2* b : {_btnYes.get(), _btnNo.get()}) {
    if (!b) continue;
    b->SetVisible(false);
    b->_invalid_flg = true;
  }
  _isClose = true;
  if (BackButtonCtrl* ctrl = BackKey()) ctrl->RemoveTarget(*this);
}

void YesNoWindow::Uncount() {
  if (!_counted) return;
  _counted = false;
  UncountSelf();
}

void YesNoWindow::OnDestroy() {
  // Gone before its routine saw the answer (a scene change): not visible any more.
  Uncount();
}

template <class W>
W* YesNoWindow::Open(const char* template_path, CommonManager* commonManager) {
  engine::SceneObject* obj = engine::Instantiate(template_path);
  W* window = obj ? obj->GetComponent<W>() : nullptr;
  if (!window) {
    engine::LogError(std::string("YesNoWindow: no window in the template \"") + template_path +
                     "\"");
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  InstallOpenCheck();
  YesNoWindow* base = window;
  base->Init(commonManager);
  base->Count();
  // Set right after Count so that Uncount takes off only what was added; a window destroyed before
  // this point leaves the count alone.
  base->_counted = true;
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (runner)
    runner->StartRoutine(base->CreateOpenCoroutine());
  else
    engine::LogError("YesNoWindow: the game manager has no persistent behaviour to run on");
  return window;
}

engine::Routine YesNoWindow::WaitAnswer(engine::ObjRef<YesNoWindow> window, bool* answered) {
  bool seen = false;
  while (!seen) {
    YesNoWindow* w = window.get();
    // Returning here leaves *answered false, which tells the caller that the window vanished
    // without an answer and must not be touched.
    if (!w) co_return;
    seen = w->_isClose;
    co_await engine::NextFrame{};
  }
  *answered = true;
}

WindowBackToTitle* WindowBackToTitle::CreateOpen(CommonManager* commonManager) {
  return Open<WindowBackToTitle>(kTemplate, commonManager);
}

engine::Routine WindowBackToTitle::CreateOpenCoroutine() {
  engine::ObjRef<YesNoWindow> self(this);
  engine::ObjRef<CommonManager> manager = _commonManager;
  bool answered = false;
  engine::Routine wait = WaitAnswer(self, &answered);
  co_await wait;
  if (!answered) co_return;
  if (!self->answeredYes()) {
    if (CommonManager* m = manager.get()) m->OnBackButtonWindowCancelClose();
    self->Uncount();
    engine::Destroy(self->gameObject());
    co_return;
  }
  if (CommonManager* m = manager.get()) m->CallbackBeforeBackButton();
  // Polls once a frame until the manager allows the return. A manager destroyed meanwhile ends the
  // loop too, so the return to the title does not hang on it.
  while (CommonManager* m = manager.get()) {
    if (m->IsAllowBackButton()) break;
    co_await engine::NextFrame{};
  }
  GameLib::InstallMgr::GetInstance()->onLoadReset();
  if (FadeManager* fade = FadeManager::GetInstance())
    fade->LoadLevel(FadeManager::kBootScene, 0.2f, -0.2f, true);
  // The wait above can last many frames, so the window is checked again before it is used.
  if (YesNoWindow* w = self.get()) {
    // Uncounting before Destroy takes the window off the visible count here, whenever OnDestroy
    // runs; its own Uncount then finds the flag cleared.
    w->Uncount();
    engine::Destroy(w->gameObject());
  }
}

WindowCloseApplication* WindowCloseApplication::CreateOpen(CommonManager* commonManager) {
  return Open<WindowCloseApplication>(kTemplate, commonManager);
}

engine::Routine WindowCloseApplication::CreateOpenCoroutine() {
  engine::ObjRef<YesNoWindow> self(this);
  bool answered = false;
  engine::Routine wait = WaitAnswer(self, &answered);
  co_await wait;
  if (!answered) co_return;
  // Yes asks the engine to quit, and both answers go on to uncount and destroy the window.
  if (self->answeredYes())
    if (engine::Engine* e = engine::Engine::Current()) e->Quit();
  self->Uncount();
  engine::Destroy(self->gameObject());
}

PITCH_REGISTER_COMPONENT(WindowBackToTitle)
PITCH_REGISTER_COMPONENT(WindowCloseApplication)
