/*
 * Runs a fountain dialog from creation to end. Open picks one of two inner windows, arms its
 * confirm button and starts a routine that waits until that window is no longer active. The close
 * button's callback and the routine both lead to EndFunc, which acts once per successful Open.
 * Close only switches the inner window off and leaves the ending to the routine.
 */
#include "scout/menu/confirm/ConfirmLuneReset.h"

#include <memory>
#include <string>

#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaManager.h"
#include "scout/menu/older/GachaUnit.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace Gacha {

namespace {

constexpr const char* kResetWindow = "Dialog/Dialog_luneFountain_reset";
constexpr const char* kStepUpWindow = "Dialog/Dialog_luneFountain_step_up";

}  // namespace

ConfirmLuneReset* ConfirmLuneReset::Create(engine::SceneObject* parent, bool is_auto_destroy) {
  engine::SceneObject* obj = engine::Instantiate(kTemplate, parent);
  auto* dialog = obj ? obj->GetComponent<ConfirmLuneReset>() : nullptr;
  if (!dialog) {
    engine::LogError("ConfirmLuneReset: no dialog template \"" + std::string(kTemplate) + "\"");
    return nullptr;
  }
  dialog->_is_auto_destroy = is_auto_destroy;
  return dialog;
}

void ConfirmLuneReset::Open(GachaManager* manager, GachaUnit* panel,
                            std::shared_ptr<GachaData> gacha_data, ACTION_TYPE action) {
  if (!gacha_data) {
    engine::LogError("ConfirmLuneReset: no fountain to open the dialog for");
    return;
  }
  // Both windows are hidden first, so a window left showing by an earlier Open for the other
  // action cannot stay up beside the new one.
  engine::SceneObject* windows[] = {gameObject()->Find(kResetWindow),
                                    gameObject()->Find(kStepUpWindow)};
  for (engine::SceneObject* window : windows) {
    if (window) window->SetActive(false);
  }
  engine::SceneObject* window = windows[action == ACTION_TYPE::RESET ? 0 : 1];
  ConfirmBase* dialog = window ? window->GetComponent<ConfirmBase>() : nullptr;
  if (!dialog) {
    engine::LogError("ConfirmLuneReset: no inner window for the action");
    return;
  }
  // State changes only after the checks above, so on a fresh dialog a failed Open leaves IsEnd
  // true and a caller waiting on it does not hang.
  _dialog = dialog;
  _is_end = false;
  if (auto* ok = window->Find("content/btn_ok")) {
    if (auto* button = ok->GetComponent<ButtonAction>()) {
      button->SetActive(true);
      engine::ObjRef<ButtonAction> self(button);
      // The flag is shared so that copies of the callback see the same press. Each Open makes a
      // new one, which arms the button again.
      auto started = std::make_shared<bool>(false);
      // The scene and panel are looked up again at press time, since either may go while the
      // dialog is open; the fountain's data is kept alive by the callback itself.
      engine::ObjRef<GachaManager> scene(manager);
      engine::ObjRef<GachaUnit> unit(panel);
      button->SetActionFunction([self, started, scene, unit, gacha_data, action] {
        // One press starts the action; the button stays off afterwards.
        if (*started) return;
        *started = true;
        if (ButtonAction* pressed = self.get()) pressed->SetActive(false);
        GachaManager* owner = scene.get();
        if (!owner) {
          engine::LogError("ConfirmLuneReset: the scene has gone; nothing is sent");
          return;
        }
        if (action == ACTION_TYPE::RESET)
          owner->ResetLune(unit.get(), gacha_data);
        else
          owner->StepUpLune(unit.get(), gacha_data);
      });
    }
  }
  if (action == ACTION_TYPE::RESET) {
    if (auto* remain = window->Find("content/_dytext_resetRemain")) {
      if (auto* text = remain->GetComponent<TextUnit>()) {
        text->UseMarkup();
        text->SetText("<size=42><color=yellow>" + std::to_string(gacha_data->_box_reset_num) +
                      "</color></size>");
      }
    }
  }
  dialog->SetFunctionCloseButton([this] { EndFunc(); });
  dialog->On();
  // The watch of an earlier Open is stopped first, or it could end this one. The new one starts
  // after On because it reads the window's active flag, which was cleared above.
  _watch.Stop();
  _watch = StartRoutine(WatchDialog());
}

engine::Routine ConfirmLuneReset::WatchDialog() {
  co_await engine::WaitWhile{[this] {
    // A window that has been destroyed counts as closed too, so the wait cannot outlast it.
    const ConfirmBase* dialog = _dialog.get();
    return dialog && dialog->gameObject()->activeSelf();
  }};
  EndFunc();
}

void ConfirmLuneReset::Close() {
  if (ConfirmBase* dialog = _dialog.get()) dialog->Off();
}

void ConfirmLuneReset::EndFunc() {
  // The second of the two ways in returns here, so the object is not destroyed twice.
  if (_is_end) return;
  _is_end = true;
  _watch.Stop();
  if (_is_auto_destroy) engine::Destroy(gameObject());
}

PITCH_REGISTER_COMPONENT(ConfirmLuneReset)

}  // namespace Gacha
