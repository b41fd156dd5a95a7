#pragma once

// What the two sale dialogs (training menus, skill items) share: the buy button, one sale at a
// time with the busy indicator, the short effect after a sale and the close that follows it.
//
// Template fields (child paths): "_button_buy", "_obj_effect", "_anim_callback" (the effect's
// animation end); and those of the pop-up window.

#include <functional>
#include <memory>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class AnimationCallback;
class ButtonAction;

namespace Chara {

class SaleConfirm : public ConfirmBase {
 public:
  // Ignored while a sale runs or when there is nothing to sell.
  void ExeBuy();
  // Shows the effect; `finish` runs when its animation ends (at once without one).
  void Play(std::function<void()> finish);
  void Stop();
  bool IsLoading() const { return _isLoading; }

  void ReadProperties(const engine::PropertyReader& reader) override;
  ~SaleConfirm() override { *_alive = false; }

 protected:
  // The buy button sells; the window starts closed with the effect hidden.
  void InitSale();
  virtual bool CanSell() const { return true; }
  virtual engine::Routine ExeBuyCoroutine() = 0;
  // The effect plays, then the window closes and the back key comes back.
  void CloseAfterEffect();

  bool _isLoading = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 private:
  engine::ObjRef<engine::SceneObject> _obj_effect;
  engine::ObjRef<ButtonAction> _button_buy;
  engine::ObjRef<AnimationCallback> _anim_callback;
};

}  // namespace Chara
