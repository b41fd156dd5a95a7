// The shared touch-button steps; included by each button's .cpp, which instantiates them.
#pragma once

#include <algorithm>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/control/ButtonActionCore.h"
#include "ui/control/ButtonMaterials.h"
#include "ui/control/UISound.h"

namespace ButtonLook {
inline engine::Vec3 Blend(engine::Vec3 from, engine::Vec3 to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

// The further look targets of a button (renderers or images): added once each, and every
// present one takes a colour or a material; missing ones are skipped.
template <class T>
void AddTarget(std::vector<engine::ObjRef<T>>& targets, T* target) {
  for (const auto& ref : targets)
    if (ref.get() == target) return;
  targets.emplace_back(target);
}

template <class T>
void ColorTargets(const std::vector<engine::ObjRef<T>>& targets, engine::Color color) {
  for (const auto& ref : targets)
    if (T* t = ref.get()) t->SetColor(color);
}

template <class T>
void MaterialTargets(const std::vector<engine::ObjRef<T>>& targets,
                     const std::shared_ptr<engine::Material>& material) {
  for (const auto& ref : targets)
    if (T* t = ref.get())
      if (t->sharedMaterial() != material) t->SetSharedMaterial(material);
}

template <class T>
bool AnyTarget(const std::vector<engine::ObjRef<T>>& targets) {
  return std::any_of(targets.begin(), targets.end(),
                     [](const auto& ref) { return ref.get() != nullptr; });
}
}  // namespace ButtonLook

template <class Self>
void ButtonActionCore<Self>::SetupButtonAction() {
  ButtonMaterials::Setup();
}

template <class Self>
void ButtonActionCore<Self>::SetState(State a_state, bool a_update) {
  if (_state_hold_flg || a_state == _state) return;
  _state = a_state;
  _state_time = engine::Time::time();
  OnStateChanged();
  if (_state == State::SELECT) {
    if (IsPlaySe()) {
      const std::string name = _play_se_name.empty() ? "se_0001" : _play_se_name;
      if (name != "-1") UISound::PlaySe(name);
    }
    _scale_time = _state_time;
    if (_change_select_action) _change_select_action();
  }
  if (a_update) UpdateState();
}

template <class Self>
void ButtonActionCore<Self>::SetVisible(bool flg) {
  gameObject()->SetActive(flg);
}

template <class Self>
bool ButtonActionCore<Self>::IsPlaySe() const {
  if (!_play_se_name.empty()) return _play_se_name != "-1";
  if (!_color_flg && !_scale_flg) return false;
  return OwnRenderer() != nullptr || ButtonLook::AnyTarget(SelfTargets());
}

template <class Self>
void ButtonActionCore<Self>::Action() {
  SetState(_decision_state, false);
  RunEach(_actionList);
  RunEach(_actionList2, static_cast<Self*>(this));
}

template <class Self>
void ButtonActionCore<Self>::SetActionFunction(DelegateFunc a_func) {
  ResetActionFunction();
  AddActionFunction(std::move(a_func));
}
template <class Self>
void ButtonActionCore<Self>::SetActionFunction2(DelegateFunc2 a_func) {
  ResetActionFunction();
  AddActionFunction2(std::move(a_func));
}
template <class Self>
void ButtonActionCore<Self>::AddActionFunction(DelegateFunc a_func) {
  AddUnique(_actionList, std::move(a_func));
}
template <class Self>
void ButtonActionCore<Self>::AddActionFunction2(DelegateFunc2 a_func) {
  AddUnique(_actionList2, std::move(a_func));
}
template <class Self>
void ButtonActionCore<Self>::ResetActionFunction() {
  _actionList.clear();
  _actionList2.clear();
}

template <class Self>
void ButtonActionCore<Self>::SelectingAction() {
  SetState(_decision_state, false);
  if (_selecting_action_flg) _selecting_action();
}
template <class Self>
void ButtonActionCore<Self>::SetSelectingActionFunction(DelegateFunc a_func) {
  ResetSelectingActionFunction();
  AddSelectingActionFunction(std::move(a_func));
}
template <class Self>
void ButtonActionCore<Self>::AddSelectingActionFunction(DelegateFunc a_func) {
  // Combined into one callback that runs the earlier ones first.
  DelegateFunc before = _selecting_action;
  _selecting_action = DelegateFunc([before, a_func] {
    before();
    a_func();
  });
  _selecting_action_flg = true;
}
template <class Self>
void ButtonActionCore<Self>::ResetSelectingActionFunction() {
  _selecting_action = DelegateFunc([] {});
  _selecting_action_flg = false;
}

template <class Self>
void ButtonActionCore<Self>::ResetState() {
  SetState(State::NONE, false);
  ResetColor();
  ResetScale();
}
template <class Self>
void ButtonActionCore<Self>::ResetColor() {
  if (!_none_named) return ShowRestLook();
  if (engine::SpriteRenderer* own = OwnRenderer()) own->SetColor(_none);
  _rest_look.clear();
}
template <class Self>
void ButtonActionCore<Self>::ResetScale() {
  gameObject()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

template <class Self>
void ButtonActionCore<Self>::SetScaleLv(int a_lv) {
  if (a_lv == -1) {
    _scale_flg = false;
  } else if (a_lv >= 0 && a_lv <= 2) {
    _scale_flg = true;
    _scale_rate_lv = a_lv;
  }
}

template <class Self>
engine::SpriteRenderer* ButtonActionCore<Self>::OwnRenderer() const {
  const engine::SceneObject* obj = gameObject();
  return obj->GetComponent<engine::SpriteRenderer>();
}

template <class Self>
void ButtonActionCore<Self>::RestScale() {
  if (!_scale_flg || !IsEnableScalingAction()) return;
  const float r = _scale_rate[static_cast<size_t>(_scale_rate_lv)];
  const float t = ButtonLook::PressBounceT(_scale_time);
  const engine::Vec3 s = RestScaleBase();
  const engine::Vec3 from{s.x, s.y, 1.0f}, to{s.x * r, s.y * r, 1.0f};
  gameObject()->SetLocalScale(t > 1.0f && t <= 2.0f ? ButtonLook::Blend(from, to, 2.0f - t) : s);
}

template <class Self>
void ButtonActionCore<Self>::ChangeStateSelected() {
  if (_scale_flg && IsEnableScalingAction()) {
    const float r = _scale_rate[static_cast<size_t>(_scale_rate_lv)];
    const float t = ButtonLook::PressBounceT(_scale_time);
    const engine::Vec3 s = RestScaleBase();
    if (t <= 1.0f)
      gameObject()->SetLocalScale(ButtonLook::Blend({s.x, s.y, 1.0f}, {s.x * r, s.y * r, 1.0f}, t));
  }
  if (_color_flg) ChgMaterial(PressMaterial());
}

template <class Self>
void ButtonActionCore<Self>::ChangeStateNone() {
  RestScale();
  if (!_color_flg) return;
  if (!ButtonLook::SameColor(_color, _none)) {
    _color = _none;
    ShowRestLook();
  }
  ChgMaterial(NormalMaterial());
}

template <class Self>
void ButtonActionCore<Self>::ChangeStateDecision() {
  RestScale();
  if (_color_flg) ChgMaterial(NormalMaterial());
  if (engine::Time::time() - _state_time > _decision_none_time) SetState(State::NONE, false);
}

template <class Self>
void ButtonActionCore<Self>::ChangeStateInvalid() {
  if (_scale_flg && IsEnableScalingAction()) {
    const engine::Vec3 s = gameObject()->localScale();
    if (s.x != 1.0f || s.y != 1.0f || s.z != 1.0f) gameObject()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (!_color_flg) return;
  ChgMaterial(NormalMaterial());
  if (!ButtonLook::SameColor(_color, _invalid)) {
    _color = _invalid;
    KeepRestLook();
    ApplyColor(_invalid);
  }
}

template <class Self>
void ButtonActionCore<Self>::UpdateState() {
  if (_invalid_flg) {
    SetState(State::NONE, false);
    ChangeStateInvalid();
    return;
  }
  switch (_state) {
    case State::SELECT: {
      ChangeStateSelected();
      const float held = engine::Time::time() - _state_time;
      if (_selecting_active && held > _selecting_time) SelectingAction();
      if (held > _intervalAction) {
        SetIsPressed(true);
        OnHeldPastInterval();
      }
      break;
    }
    case State::DECISION:
      ChangeStateDecision();
      break;
    case State::NONE:
      ChangeStateNone();
      break;
  }
}

template <class Self>
void ButtonActionCore<Self>::OnPointerUp(const engine::PointerEvent&) {
  if (_state != State::NONE && !_invalid_flg && HitAllowed()) Action();
}
template <class Self>
void ButtonActionCore<Self>::OnPointerDown(const engine::PointerEvent&) {
  if (!_invalid_flg && _state == State::NONE && HitAllowed()) SetState(State::SELECT, false);
}
template <class Self>
void ButtonActionCore<Self>::OnPointerExit(const engine::PointerEvent&) {
  if (!_invalid_flg && _state != State::NONE) SetState(State::NONE, false);
}
template <class Self>
void ButtonActionCore<Self>::OnPointerEnter(const engine::PointerEvent&) {}
template <class Self>
void ButtonActionCore<Self>::OnPointerOver(const engine::PointerEvent&) {}
template <class Self>
void ButtonActionCore<Self>::OnPointerDrag(const engine::PointerEvent&) {}

template <class Self>
void ButtonActionCore<Self>::Start() {
  SetupButtonAction();
  if (_active) UpdateState();
}

template <class Self>
void ButtonActionCore<Self>::Update() {
  if (_active) UpdateState();
}

template <class Self>
void ButtonActionCore<Self>::ReadProperties(const engine::PropertyReader& reader) {
  _active = reader.GetBool("active", _active);
  _invalid_flg = reader.GetBool("invalid", _invalid_flg);
  _color_flg = reader.GetBool("colorFlg", _color_flg);
  // A tinted button's own colour is its resting look: reset and the end of invalid come back to it.
  _none_named = reader.Has("noneColor");
  _none = _color = reader.GetColor("noneColor", _none);
  _scale_flg = reader.GetBool("scaleFlg", _scale_flg);
  const int lv = reader.GetInt("scaleLv", _scale_rate_lv);
  if (lv < 0 || lv > 2)
    reader.Error("scaleLv must be 0..2");
  else
    _scale_rate_lv = lv;
  const int type = reader.GetInt("buttonType", static_cast<int>(_buttonActionType));
  if (type < 0 || type > 2)
    reader.Error("buttonType must be 0..2");
  else
    _buttonActionType = static_cast<ButtonActionType>(type);
  const int decision = reader.GetInt("decisionState", 0);
  if (decision < 0 || decision > 2)
    reader.Error("decisionState must be 0..2");
  else
    _decision_state = static_cast<State>(decision);
  _decision_none_time = reader.GetFloat("decisionNoneTime", _decision_none_time);
  _selecting_active = reader.GetBool("selectingActive", _selecting_active);
  _selecting_time = reader.GetFloat("selectingTime", _selecting_time);
  _play_se_name = reader.GetString("se", _play_se_name);
  _intervalAction = reader.GetFloat("interval", _intervalAction);
}

template <class Self>
void ButtonActionCore<Self>::ApplyColor(engine::Color color) {
  if (engine::SpriteRenderer* own = OwnRenderer()) own->SetColor(color);
  ButtonLook::ColorTargets(SelfTargets(), color);
}

template <class Self>
void ButtonActionCore<Self>::KeepRestLook() {
  if (!_rest_look.empty()) return;
  const engine::SpriteRenderer* own = OwnRenderer();
  _rest_look.push_back(own ? own->color() : _none);
  for (const auto& ref : SelfTargets()) _rest_look.push_back(ref ? ref->color() : _none);
}

template <class Self>
void ButtonActionCore<Self>::ShowRestLook() {
  if (_none_named) {
    ApplyColor(_none);
  } else if (!_rest_look.empty()) {
    if (engine::SpriteRenderer* own = OwnRenderer()) own->SetColor(_rest_look[0]);
    const auto& targets = SelfTargets();
    // A target added while the button was grey has no rest look kept.
    for (size_t i = 0; i < targets.size() && i + 1 < _rest_look.size(); ++i)
      if (auto* target = targets[i].get()) target->SetColor(_rest_look[i + 1]);
  }
  _rest_look.clear();
}

template <class Self>
void ButtonActionCore<Self>::ChgMaterial(const std::shared_ptr<engine::Material>& a_material) {
  _color = _none;
  if (engine::SpriteRenderer* own = OwnRenderer())
    if (own->sharedMaterial() != a_material) own->SetSharedMaterial(a_material);
  ButtonLook::MaterialTargets(SelfTargets(), a_material);
}
