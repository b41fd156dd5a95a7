/*
 * Runs a sale dialog from the buy tap to the close. InitSale wires the button to ExeBuy, which
 * shows the busy indicator and starts the derived class's ExeBuyCoroutine. CloseAfterEffect plays
 * the effect and closes the window from its end callback. The callbacks hold an ObjRef and test it
 * first, since the dialog may be gone when they run.
 */
#include "chara/detail/training/SaleConfirm.h"

#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingWeb.h"
#include "display/anim/AnimationCallback.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Chara {

void SaleConfirm::InitSale() {
  engine::ObjRef<SaleConfirm> self(this);
  Parts::Bind(_button_buy, [self] {
    if (self) self->ExeBuy();
  });
  Stop();
  Off();
}

void SaleConfirm::ExeBuy() {
  if (_isLoading || !CanSell()) return;
  Training::StartIndicator();
  StartRoutine(ExeBuyCoroutine());
}

void SaleConfirm::CloseAfterEffect() {
  engine::ObjRef<SaleConfirm> self(this);
  Play([self] {
    if (!self) return;
    self->Off();
    Training::EnableBackKey(true);
  });
}

void SaleConfirm::Play(std::function<void()> finish) {
  AudioManager::PlaySe("se_0107");
  if (!_anim_callback) {
    engine::LogError("SaleConfirm: the sale effect has no animation end; closing at once");
    if (_obj_effect) _obj_effect->SetActive(true);
    // Nothing later would run finish here, so without this call a window waiting on the effect
    // would stay open.
    if (finish) finish();
    return;
  }
  // The action runs once: a later showing of the effect binds its own.
  auto once = std::make_shared<std::function<void()>>(std::move(finish));
  _anim_callback->SetCallbackAnimationFinish([once] {
    if (!*once) return;
    // Emptying the slot before the call means a second animation end, even one raised inside run,
    // finds nothing to do.
    auto run = std::move(*once);
    *once = nullptr;
    run();
  });
  // Showing the effect restarts its animation.
  if (_obj_effect) {
    _obj_effect->SetActive(false);
    _obj_effect->SetActive(true);
  }
}

void SaleConfirm::Stop() {
  if (_obj_effect) _obj_effect->SetActive(false);
}

void SaleConfirm::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_effect, _button_buy, _anim_callback);
}

}  // namespace Chara
