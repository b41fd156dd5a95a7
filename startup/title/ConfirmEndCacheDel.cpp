/*
 * Drives one window through two states: Setup shows the question, AfterChacheDel the notice with
 * its start button live. The deletion itself belongs to the owner, which passes it in with
 * SetOKFunc and calls AfterChacheDel once it is done. Setup is also the way back to the question,
 * so it runs before each new opening.
 */
#include "startup/title/ConfirmEndCacheDel.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace Title {

PITCH_REGISTER_COMPONENT(ConfirmEndCacheDel)

void ConfirmEndCacheDel::Switch(ButtonAction* button, bool on) {
  if (!button) return;
  if (auto* collider = button->gameObject()->GetComponent<engine::Collider2D>())
    collider->SetEnabled(on);
}

void ConfirmEndCacheDel::Setup() {
  if (_before_clear) _before_clear->SetActive(true);
  if (_after_clear) _after_clear->SetActive(false);
  Switch(_btnOK.get(), true);
  Switch(_btnStart.get(), false);
  if (_btnOK)
    _btnOK->SetActionFunction([this] {
      Switch(_btnOK.get(), false);
      if (_func_ok) _func_ok();
    });
  if (_btnStart)
    _btnStart->SetActionFunction([this] {
      // The collider goes off first, so a second press can't close the window twice.
      Switch(_btnStart.get(), false);
      _btnStart->ResetState();
      Off();
    });
}

void ConfirmEndCacheDel::AfterChacheDel() {
  if (_before_clear) _before_clear->SetActive(false);
  if (_after_clear) _after_clear->SetActive(true);
  Switch(_btnStart.get(), true);
}

void ConfirmEndCacheDel::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("btnOK", _btnOK);
  reader.Bind("btnStart", _btnStart);
  reader.Bind("beforeClear", _before_clear);
  reader.Bind("afterClear", _after_clear);
}

}  // namespace Title
