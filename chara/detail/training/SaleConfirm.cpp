#include "chara/detail/training/SaleConfirm.h"

#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingWeb.h"
#include "display/sound/AudioManager.h"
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
  if (_obj_effect) _obj_effect->SetActive(true);
  AudioManager::PlaySe("se_0107");
  // The effect is a still for now: it ends on the next frame.
  StartRoutine([](std::weak_ptr<bool> alive, std::function<void()> finish) -> engine::Routine {
    co_await engine::NextFrame{};
    if (alive.lock() && finish) finish();
  }(_alive, std::move(finish)));
}

void SaleConfirm::Stop() {
  if (_obj_effect) _obj_effect->SetActive(false);
}

void SaleConfirm::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_effect, _button_buy);
}

}  // namespace Chara
