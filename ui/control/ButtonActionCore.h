// What both touch buttons share (the 2D button and the screen-space one): the three states,
// press sound, callback lists, timers and the press look, over a few hooks for what differs.
#pragma once

// The collider's pointer events drive NONE -> SELECT (press) -> the decision state (release
// on it); leaving the collider cancels. Every frame the look follows the state: a short
// grow-and-shrink after the press, the press material while held, grey while invalid.
// Holding sets the long-press flag after the press interval and, when long-select is on,
// fires the long-select callback. `Self` is the concrete button, which the second callback
// list receives. Definitions in ButtonActionCore.inl, instantiated by each button's .cpp.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonMaterials.h"
#include "ui/control/Delegate.h"

namespace engine {
class Material;
}  // namespace engine

template <class Self>
class ButtonActionCore : public engine::Component, public engine::PointerHandler {
 public:
  enum class State { NONE = 0, SELECT = 1, DECISION = 2 };
  enum class ButtonActionType { BUTTON = 0, ICON = 1, TAB = 2 };
  using DelegateFunc = Delegate<>;
  using DelegateFunc2 = Delegate<Self*>;

  // --- state and flags ---
  virtual void SetState(State a_state, bool a_update);
  virtual State GetState() const { return _state; }
  void SetDecisionState(State a_state) { _decision_state = a_state; }
  State GetDecisionState() const { return _decision_state; }
  void SetStateHoldFlg(bool a_flg) { _state_hold_flg = a_flg; }
  bool GetStateHoldFlg() const { return _state_hold_flg; }
  void SetActive(bool a_active) { _active = a_active; }
  bool GetActive() const { return _active; }
  void SetVisible(bool flg);
  void SetUserParamObj(std::shared_ptr<void> obj) { _user_param_obj = std::move(obj); }
  const std::shared_ptr<void>& GetUserParamObj() const { return _user_param_obj; }
  virtual bool GetIsPressed() const { return _isPressed; }
  virtual void SetIsPressed(bool flg) { _isPressed = flg; }
  virtual void SetPressInterval(float interval) { _intervalAction = interval; }

  // --- callbacks ---
  virtual void Action();
  virtual void SetActionFunction(DelegateFunc a_func);
  virtual void SetActionFunction2(DelegateFunc2 a_func);
  virtual void AddActionFunction(DelegateFunc a_func);
  virtual void AddActionFunction2(DelegateFunc2 a_func);
  virtual void ResetActionFunction();
  virtual bool GetActionFunctionFlg() const { return !_actionList.empty(); }
  virtual void SelectingAction();
  virtual void SetSelectingActionFunction(DelegateFunc a_func);
  virtual void AddSelectingActionFunction(DelegateFunc a_func);
  virtual void ResetSelectingActionFunction();
  virtual bool GetSelectingActionFunctionFlg() const { return _selecting_action_flg; }
  void SetChangeSelectAction(DelegateFunc a_func) { _change_select_action = std::move(a_func); }

  // --- look ---
  virtual void ResetState();
  virtual void ResetColor();
  virtual void ResetScale();
  virtual void ChangeStateInvalid();
  virtual void ChangeStateNone();
  virtual void ChangeStateSelected();
  virtual void ChangeStateDecision();
  // -1 turns press scaling off, 0..2 on at that level; other values are ignored.
  void SetScaleLv(int a_lv);
  bool IsEnableScalingAction() const { return _buttonActionType != ButtonActionType::TAB; }
  const std::string& GetPlaySe() const { return _play_se_name; }
  void SetPlaySe(std::string a_se_name) { _play_se_name = std::move(a_se_name); }
  bool IsPlaySe() const;
  // Loads the shared materials once.
  static void SetupButtonAction();

  // --- pointer handlers: release, press, leave, enter, hover, drag ---
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerOver(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;

  void Start() override;
  void Update() override;
  // "invalid", "colorFlg", "noneColor", "scaleFlg", "scaleLv", "buttonType" (0..2),
  // "decisionState", "decisionNoneTime", "selectingActive", "selectingTime", "se", "interval",
  // "active".
  void ReadProperties(const engine::PropertyReader& reader) override;

  // Public as the screens set them directly.
  std::vector<DelegateFunc> _actionList;
  std::vector<DelegateFunc2> _actionList2;
  std::shared_ptr<void> _user_param_obj;
  bool _active = true;
  bool _state_hold_flg = false;
  ButtonActionType _buttonActionType = ButtonActionType::BUTTON;
  bool _invalid_flg = false;
  bool _color_flg = true;
  engine::Color _color = engine::Color::White();
  engine::Color _none = engine::Color::White();
  engine::Color _invalid{0.4f, 0.4f, 0.4f, 1.0f};
  bool _scale_flg = true;
  float _scale_time = -1000.0f;  // no bounce before the first press
  std::array<float, 3> _scale_rate{1.05f, 1.15f, 1.25f};
  int _scale_rate_lv = 1;
  float _state_time = 0.0f;
  State _decision_state = State::NONE;
  float _decision_none_time = 8.0f;
  bool _selecting_active = false;
  float _selecting_time = 3.0f;
  bool _selecting_action_flg = false;
  std::string _play_se_name;
  bool _isPressed = false;
  float _intervalAction = 1.0f;

 protected:
  // The per-frame step.
  void UpdateState();
  void ChgMaterial(const std::shared_ptr<engine::Material>& a_material);
  // The press scale curve outside SELECT (grow for 1/16 s, shrink back by 1/8 s).
  void RestScale();
  engine::SpriteRenderer* OwnRenderer() const;

  // --- what each button decides ---
  // Self::LookTargets(): the further drawables, which follow the own sprite renderer's colour
  // and material; any of them present counts for the sound rule.
  const auto& SelfTargets() const { return static_cast<const Self&>(*this).LookTargets(); }
  virtual const std::shared_ptr<engine::Material>& PressMaterial() const = 0;
  virtual const std::shared_ptr<engine::Material>& NormalMaterial() const {
    return ButtonMaterials::Normal();
  }
  // The scale the bounce starts from and rests at.
  virtual engine::Vec3 RestScaleBase() const { return {1.0f, 1.0f, 1.0f}; }
  // Whether a press or release at the pointer counts (the screen-space button's scroll view).
  virtual bool HitAllowed() const { return true; }
  // After every real state change.
  virtual void OnStateChanged() {}
  // In SELECT, after the press interval has set the long-press flag.
  virtual void OnHeldPastInterval() {}
  void ApplyColor(engine::Color color);

  State _state = State::NONE;

 private:
  // The colours the own renderer and the look targets had before the button first greyed
  // them, shown again when it is valid again; a template's "noneColor" is shown instead.
  void KeepRestLook();
  void ShowRestLook();
  bool _none_named = false;
  std::vector<engine::Color> _rest_look;

  DelegateFunc _selecting_action;
  DelegateFunc _change_select_action;
};

namespace ButtonLook {
// How far the press bounce is: t = 16 x seconds since the press at game time scale_time.
float PressBounceT(float scale_time);
// Colours equal in all four channels.
bool SameColor(engine::Color a, engine::Color b);
}  // namespace ButtonLook
