/*
 * Warns that the present box is nearly full or full and lets the caller continue afterwards.
 * Create either shows the window and keeps the callback for closing, or runs the callback at once
 * and returns null.
 */
#include "rewards/present/PresentBoxOverConfirm.h"

#include <string>

#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/MadeWindow.h"

namespace {
constexpr const char* kPresentScene = "present";
}  // namespace

PresentBoxOverConfirm* PresentBoxOverConfirm::Create(int32_t count, Callback callback) {
  // A count equal to START_DRAW_NUM already shows the window. Below it the callback runs before
  // Create returns, so callers must be ready for that.
  if (count < START_DRAW_NUM) {
    if (callback) callback();
    return nullptr;
  }
  auto* dialog = MakeWindow<PresentBoxOverConfirm>(kTemplate, "PresentBoxOverConfirm", "window");
  if (!dialog) {
    // The caller goes on as if nothing were shown.
    if (callback) callback();
    return nullptr;
  }
  dialog->Init(count, std::move(callback));
  dialog->On();
  return dialog;
}

void PresentBoxOverConfirm::Init(int32_t count, Callback callback) {
  _callback = std::move(callback);
  if (ButtonAction* close = GetButtonClose()) close->SetDecisionState(ButtonAction::State::NONE);
  if (ButtonAction* box = _btn_present_box.get()) {
    // Goes to the present scene without running the callback.
    box->SetActionFunction([] {
      FadeManager::GetInstance()->LoadLevel(kPresentScene, FadeManager::FADE_SPEED_DEF,
                                            -FadeManager::FADE_SPEED_DEF, false);
    });
  }
  // Stays hidden while the texts are filled; Create turns it on afterwards.
  gameObject()->SetActive(false);
  if (_present_num) _present_num->SetText(std::to_string(count));
  if (_present_max_num) _present_max_num->SetText("/" + std::to_string(PRESENT_MAX_NUM));
  if (_message)
    _message->SetText2("If your Inbox exceeds " + std::to_string(PRESENT_MAX_NUM) +
                       " items,\nyou cannot receive more.");
}

void PresentBoxOverConfirm::HideWindow() {
  // Dropped before Off(), so hiding the window this way does not let the caller go on.
  _callback = nullptr;
  Off();
}

void PresentBoxOverConfirm::OffSub() {
  // The close button and the back key let the caller go on; the window goes either way.
  Callback callback = std::move(_callback);
  // A moved-from std::function has no guaranteed state, so it is emptied explicitly. This happens
  // before the call, so a close triggered from inside the callback cannot run it twice.
  _callback = nullptr;
  if (callback) callback();
  engine::Destroy(gameObject());
}

void PresentBoxOverConfirm::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("buttonPresentBox", _btn_present_box);
  reader.Bind("presentNum", _present_num);
  reader.Bind("presentMaxNum", _present_max_num);
  reader.Bind("message", _message);
}

PITCH_REGISTER_COMPONENT(PresentBoxOverConfirm)
