// Opening, closing and the grow animation of the pop-up window base.
#include "ui/window/ConfirmBase.h"

#include "core/game/GameMgr.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Easing.h"
#include "engine/time/Tween.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/touch/ChildRef.h"
#include "ui/window/DialogLayer.h"
#include "ui/window/PauseCount.h"

namespace {

// Runs the life of a pop-up window around its object's active flag. On() takes the pause and a
// back key entry, activates and raises the window, then starts the tween, which writes _trans for
// Update to apply to the body. Off() goes through the back key entry when there is one, so button,
// code and back key all end in OffForBackButton, which cleans up, hides the window, calls back and
// drops the entry. _holds_pause keeps the pause counts balanced, even if the window is destroyed
// while open.
constexpr const char* kPauseGroups[] = {"ScrollInterface", "ScrollList"};
constexpr const char* kScaleTween = "ConfirmScale";

}  // namespace

void ConfirmBase::Awake() {
  ChildRef::Resolve(_button_close, gameObject(), _button_close_path);
  ChildRef::Resolve(_obj_mask, gameObject(), _mask_path);
  ChildRef::Resolve(_obj_confirm, gameObject(), _confirm_path);
  ChildRef::Resolve(_scroll_list, gameObject(), _scroll_list_path);
  if (engine::SceneObject* mask = _obj_mask.get())
    if (auto* sprite = mask->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(_color_mask);
  _trans = {1.0f, 1.0f};
  if (ButtonAction* close = _button_close.get()) {
    close->SetPlaySe("se_0002");
    close->_color_flg = true;
    close->_scale_flg = false;
    close->SetDecisionState(ButtonAction::State::NONE);
    // The action looks the window up when the button is pressed, so a window that has gone is
    // skipped.
    engine::ObjRef<ConfirmBase> self_ref(this);
    close->SetActionFunction(ButtonAction::DelegateFunc(this, "Off", [self_ref] {
      if (ConfirmBase* w = self_ref.get()) w->Off();
    }));
  }
  // Sets the list to itself for the side effect: ResetDefaultPos runs on the list found by path.
  SetScrollList(_scroll_list.get());
}

void ConfirmBase::SetScrollList(ScrollControlList* a_list) {
  _scroll_list = a_list;
  if (a_list) a_list->ResetDefaultPos();
}

// Writes x and y on each update, so a scale set directly on the body does not last; changes have
// to go through _trans. The body's z is kept.
void ConfirmBase::Update() {
  if (engine::SceneObject* body = _obj_confirm.get()) {
    const engine::Vec3 s = body->localScale();
    body->SetLocalScale({_trans.x, _trans.y, s.z});
  }
}

void ConfirmBase::OnDestroy() {
  // A window that goes while open gives back what it holds.
  ReleasePause();
  // Without a game manager (the process is ending) there is no back key to leave.
  if (_backButtonInterfaceCls && GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceCls);
  _backButtonInterfaceCls.reset();
}

bool ConfirmBase::IsActive() const {
  return gameObject()->activeSelf();
}

void ConfirmBase::On() {
  if (IsActive()) return;
  // Called before the activation, so IsActive() is still false inside the callback.
  if (_on) _on();
  if (_is_pause) HoldPause();
  engine::ObjRef<ConfirmBase> self_ref(this);
  _backButtonInterfaceCls = BackButtonInterfaceClass::Create({this, "OffForBackButton", [self_ref] {
                                                                if (ConfirmBase* w = self_ref.get())
                                                                  w->OffForBackButton();
                                                              }});
  gameObject()->SetActive(true);
  DialogLayer::Raise(gameObject());
  if (_scale_flg) Scale(0.3f, 0.25f);
}

void ConfirmBase::On(DelegateFunc a_func) {
  if (IsActive()) return;
  const bool animate = _scale_flg;
  _scale_flg = false;  // the base On must not start the animation before a_func is stored
  // This call is virtual, so a derived window's own On() runs here too, and it sees _scale_flg as
  // false.
  On();
  _scale_flg = animate;
  // Stays stored for later openings as well. With _scale_flg off it is kept, but this opening does
  // not run it.
  _scale = std::move(a_func);
  if (_scale_flg) Scale(0.3f, 0.25f);
}

// Without a body there is neither an animation nor the end callback.
void ConfirmBase::Scale(float a_time, float a_from) {
  engine::SceneObject* body = _obj_confirm.get();
  if (!body) return;
  // Set at once, so an Update before the first tween step already shows the small size.
  _trans = {a_from, a_from};
  engine::Tween::Stop(body, kScaleTween);
  engine::TweenSettings settings;
  settings.name = kScaleTween;
  settings.time = a_time;
  settings.ease = engine::EaseType::easeOutBack;
  engine::ObjRef<ConfirmBase> self_ref(this);
  // Reads _scale when the animation ends, so a callback replaced meanwhile is the one that runs.
  settings.on_complete = [self_ref] {
    if (ConfirmBase* w = self_ref.get())
      if (w->_scale) w->_scale();
  };
  engine::Tween::Value(body, engine::Vec2{a_from, a_from}, engine::Vec2{1.0f, 1.0f}, settings,
                       [self_ref](engine::Vec2 v) {
                         if (ConfirmBase* w = self_ref.get()) w->_trans = v;
                       });
}

void ConfirmBase::Off() {
  if (_backButtonInterfaceCls) {
    // Fires the entry: it and everything above it leave the back key, then the close runs.
    std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceCls;
    // The local copy keeps the entry alive during its own call, because the close that it runs
    // resets the member in ForgetBackEntry.
    entry->BackButtonFunc();
  } else {
    OffForBackButton();
  }
}

// OffSub and _close run even when the window is already inactive, since only OffBase tests for
// that. OffSub comes first, while an open window is still active.
void ConfirmBase::OffForBackButton() {
  OffSub();
  OffBase();
  if (_close) _close();
  ForgetBackEntry();
}

// The _off callback still finds the window active. The back key entry is not touched here;
// OffForBackButton drops it afterwards.
void ConfirmBase::OffBase() {
  if (!IsActive()) return;
  if (_off) _off();
  ReleasePause();
  gameObject()->SetActive(false);
}

void ConfirmBase::ForgetBackEntry() {
  // Closed by code while listed (not through its entry): the entry leaves the back key too.
  if (_backButtonInterfaceCls)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceCls);
  _backButtonInterfaceCls.reset();
}

void ConfirmBase::HoldPause() {
  // PauseCount is counted, so a second hold by the same window would need a second release; the
  // flag allows one hold per window.
  if (_holds_pause) return;
  for (const char* group : kPauseGroups) PauseCount::Hold(group);
  _holds_pause = true;
}

void ConfirmBase::ReleasePause() {
  if (!_holds_pause) return;
  // Cleared before the releases, so a repeated call, such as OnDestroy after a normal close, gives
  // nothing back twice.
  _holds_pause = false;
  for (const char* group : kPauseGroups) PauseCount::Release(group);
}

void ConfirmBase::LockWindow() {
  // The close button is optional; the hook for derived windows runs with or without it.
  if (ButtonAction* close = _button_close.get()) close->_invalid_flg = true;
  LockWindowSub();
}

void ConfirmBase::UnlockWindow() {
  if (ButtonAction* close = _button_close.get()) close->_invalid_flg = false;
  UnlockWindowSub();
}

void ConfirmBase::ReadProperties(const engine::PropertyReader& reader) {
  // Awake resolves these four paths, so they must be read before it. The settings after them keep
  // their current values when the template leaves them out.
  _button_close_path = reader.GetString("buttonClose", "");
  _mask_path = reader.GetString("mask", "");
  _confirm_path = reader.GetString("confirm", "");
  _scroll_list_path = reader.GetString("scrollList", "");
  _color_mask = reader.GetColor("maskColor", _color_mask);
  _scale_flg = reader.GetBool("scaleFlg", _scale_flg);
  _is_pause = reader.GetBool("isPause", _is_pause);
}

PITCH_REGISTER_COMPONENT(ConfirmBase)
