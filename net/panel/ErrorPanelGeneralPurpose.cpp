// The general-purpose message window: showing, hiding, closing and the open-and-wait routine.
#include "net/panel/ErrorPanelGeneralPurpose.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "net/panel/ErrorPanel.h"
#include "net/panel/ErrorPanelCtrl.h"

// Shows a message window with one button, separate from the controller's single error panel.
// StartMsgWnd builds it from its template, fills it and shows it; the coroutine form also waits
// for the end and destroys the object. The back key arrives through the game manager's hook when
// one is installed, and otherwise through polling in Update.
PITCH_REGISTER_COMPONENT_AS(ErrorPanelGeneralPurpose, ErrorPanelGeneralPurpose)

void ErrorPanelGeneralPurpose::ReadProperties(const engine::PropertyReader& reader) {
  ReadPanelParts(reader, {&_btn, &_msg});
}

void ErrorPanelGeneralPurpose::Awake() {
  // The parts are looked up only here; until this has run, Setup and SetMsg find null objects and
  // change nothing.
  ResolvePanelParts(gameObject(), {&_btn, &_msg});
  Setup();
}

void ErrorPanelGeneralPurpose::Setup() {
  WirePanelButton(_btn.get(), [this] { onClose(); });
}

void ErrorPanelGeneralPurpose::SetMsg(std::string_view text) {
  if (!text.empty()) SetPanelLabelText(_msg.get(), text);
}

void ErrorPanelGeneralPurpose::Show() {
  if (const auto& add = GameLib::ErrorPanelCtrl::Hooks().add_back_target) {
    add(this, [this] { BackButtonFunc(); });
    // Remembers that a callback holding this window is registered, so that Hide or OnDestroy takes
    // it back exactly once.
    _back_registered = true;
  }
  gameObject()->SetActive(true);
}

void ErrorPanelGeneralPurpose::Hide() {
  if (_back_registered) {
    if (const auto& remove = GameLib::ErrorPanelCtrl::Hooks().remove_back_target) remove(this);
    _back_registered = false;
  }
  gameObject()->SetActive(false);
  _isEnd = true;
}

void ErrorPanelGeneralPurpose::Update() {
  // Without the game manager's back-key control the window answers the key itself.
  if (GameLib::ErrorPanelCtrl::Hooks().add_back_target) return;
  engine::Engine* engine = engine::Engine::Current();
  if (engine && engine->input().GetKeyDown(engine::Key::Escape)) BackButtonFunc();
}

void ErrorPanelGeneralPurpose::OnDestroy() {
  // Covers a window destroyed while still shown: the registered callback captures this and must
  // not outlive it.
  if (_back_registered) {
    if (const auto& remove = GameLib::ErrorPanelCtrl::Hooks().remove_back_target) remove(this);
    _back_registered = false;
  }
}

ErrorPanelGeneralPurpose* ErrorPanelGeneralPurpose::StartMsgWnd(std::string_view text,
                                                                engine::SceneObject* /*parent*/) {
  engine::SceneObject* obj = engine::Instantiate(kPath);
  if (!obj) return nullptr;
  auto* window = obj->GetComponent<ErrorPanelGeneralPurpose>();
  if (!window) {
    engine::LogError("message window: \"" + std::string(kPath) +
                     "\" has no ErrorPanelGeneralPurpose");
    // The object was already built, so it is removed here or it would stay in the scene with
    // nobody holding it.
    engine::Destroy(obj);
    return nullptr;
  }
  window->Setup();
  window->SetMsg(text);
  window->Show();
  return window;
}

engine::Routine ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine(std::string text,
                                                                engine::SceneObject* parent) {
  // The window may be destroyed by others between frames, for which the reference is tested again
  // on each pass and before the final destroy. The text is a by-value parameter, so it lives in
  // the coroutine's own frame.
  engine::ObjRef<ErrorPanelGeneralPurpose> window = StartMsgWnd(text, parent);
  if (!window) co_return;
  while (window && !window->isShowEnd()) co_await engine::NextFrame{};
  // Hide only deactivates the object, so the removal happens here.
  if (window) engine::Destroy(window->gameObject());
}
