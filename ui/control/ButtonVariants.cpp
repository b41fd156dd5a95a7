// The button variants.
#include "ui/control/ButtonVariants.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/scene/FadeManager.h"

// Builds special-purpose buttons on ButtonAction by changing one step of it: the parent and repeat
// buttons add work around the per-frame Update, the return button extends Action, and the close
// and scene buttons install their own callback in Awake. Those callbacks hold an ObjRef to the
// button and check it before use.
void ButtonActionParent::Update() {
  // Runs first, so that the children get the state this frame's update has just produced.
  ButtonAction::Update();
  const State state = GetState();
  for (ButtonAction* b : gameObject()->GetComponentsInChildren<ButtonAction>())
    if (b != this && b->GetActive()) b->SetState(state, false);
}

void ButtonActionRepeat::Update() {
  if (!_invalid_flg) {
    if (GetState() == State::SELECT) {
      // With 10, ten frames raise the count from 0 to 10 and the eleventh fires, so the repeat
      // rate follows the frame rate.
      if (_interval_frame_count >= _interval_frame) {
        ButtonAction::Action();
        // Puts the button back in SELECT should a callback have changed the state, so that the
        // repeat goes on.
        SetState(State::SELECT, false);
        _interval_frame_count = 0.0f;
      } else {
        _interval_frame_count += 1.0f;
      }
    } else if (GetState() == State::NONE) {
      _interval_frame_count = 0.0f;
    }
  }
  ButtonAction::Update();
}

void ButtonActionRepeat::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _interval_frame = reader.GetFloat("intervalFrame", _interval_frame);
}

void ButtonClose::PushButton() {
  ResetState();
  if (engine::SceneObject* menu = _menu.get()) engine::Destroy(menu);
}

void ButtonClose::Awake() {
  // A path from the template replaces a menu set before Awake; without one, SetMenu's choice
  // stays.
  if (!_menu_path.empty()) _menu = engine::FindObject(_menu_path);
  engine::ObjRef<ButtonClose> self(this);
  SetActionFunction(DelegateFunc(this, "PushButton", [self] {
    if (ButtonClose* b = self.get()) b->PushButton();
  }));
}

void ButtonClose::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _menu_path = reader.GetString("menu", "");
}

void ButtonReturn::Action() {
  ButtonAction::Action();
  // Looks at _actionList only, after the callbacks ran: one present only in _actionList2 does not
  // stop the navigation.
  if (GetActionFunctionFlg()) return;  // a callback replaces the navigation
  FadeManager* fade = FadeManager::GetInstance();
  if (!fade) return;
  if (_return_scene.empty())
    fade->GoBack(0.2f);
  else
    fade->LoadLevel(_return_scene, 0.2f, -0.2f, false);
}

void ButtonReturn::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _return_scene = reader.GetString("returnScene", _return_scene);
}

void ButtonScene::ActionScene() {
  if (FadeManager::isFade()) return;
  FadeManager* fade = FadeManager::GetInstance();
  if (!fade) return;
  if (_scene == "[back]")
    fade->GoBack(_fade_time);
  else
    fade->LoadLevel(_scene, _fade_time, -0.2f, false);
  // Reached only once a scene change has been requested; during a running fade the method has
  // already returned.
  SetState(State::DECISION, false);
}

void ButtonScene::Awake() {
  engine::ObjRef<ButtonScene> self(this);
  SetActionFunction(DelegateFunc(this, "ActionScene", [self] {
    if (ButtonScene* b = self.get()) b->ActionScene();
  }));
  SetPlaySe("se_0001");
}

void ButtonScene::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _scene = reader.GetString("scene", _scene);
  _fade_time = reader.GetFloat("fadeTime", _fade_time);
}

PITCH_REGISTER_COMPONENT(ButtonActionParent)
PITCH_REGISTER_COMPONENT(ButtonActionRepeat)
PITCH_REGISTER_COMPONENT(ButtonClose)
PITCH_REGISTER_COMPONENT(ButtonReturn)
PITCH_REGISTER_COMPONENT(ButtonScene)
