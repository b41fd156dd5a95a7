#include "debug/scene/DebugMenuManager.h"

#include "debug/scene/DebugCommandManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "story/player/StdAdv.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/window/ConfirmBase.h"

PITCH_REGISTER_COMPONENT(DebugMenuManager)
PITCH_REGISTER_COMPONENT(DebugDialog)
PITCH_REGISTER_COMPONENT(DebugScenarioContent)
PITCH_REGISTER_COMPONENT(DebugScenarioContentList)
PITCH_REGISTER_COMPONENT(InitializeAdvUserData)
PITCH_REGISTER_COMPONENT(InitializeMotivation)

void DebugMenuManager::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("objBack", _obj_back);
  reader.Bind("buttonDebug", _button_debug);
}

void DebugMenuManager::Start() {
  ButtonAction::Start();
  ChangeActive(false);
  SetDecisionState(State::NONE);
  SetActionFunction([this] { Press(); });
  if (ButtonAction* debug = _button_debug.get()) {
    debug->SetDecisionState(State::NONE);
    debug->SetActionFunction([this] { PressDebug(); });
  }
}

void DebugMenuManager::ChangeActive(bool flag) {
  if (engine::SceneObject* back = _obj_back.get()) back->SetActive(flag);
}

void DebugMenuManager::Press() {
  if (engine::ActiveSceneName() == DebugCom::DebugCommandManager::kSceneName) return;
  if (engine::SceneObject* back = _obj_back.get()) ChangeActive(!back->activeSelf());
}

void DebugMenuManager::PressDebug() {
  ChangeActive(false);
  DebugCom::LoadScene(DebugCom::DebugCommandManager::kSceneName);
}

void DebugDialog::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("confirm", _confirm);
}

void DebugDialog::Action() {
  ButtonAction::Action();
  SetState(State::NONE, true);
  if (ConfirmBase* confirm = _confirm.get()) confirm->On();
}

void DebugScenarioContent::ReadProperties(const engine::PropertyReader& reader) {
  ScrollListRowButton::ReadProperties(reader);
  reader.Bind("text", _text);
}

void DebugScenarioContent::Init(std::string id, const std::string& name,
                                ScrollControlListCamera* camera) {
  _adv_id = std::move(id);
  if (TextUnit* text = _text.get()) text->SetText(name);
  SetListCamera(camera);
}

void DebugScenarioContent::Action() {
  ScrollListRowButton::Action();
  if (_adv_id.empty()) return;
  Adv::StdAdv::_adv_id = _adv_id;
  Adv::StdAdv::_next_scene = "_db_scenario";
  DebugCom::LoadScene(Adv::StdAdv::SCENE_NAME);
}

void InitializeAdvUserData::Action() {
  ButtonAction::Action();
  DebugCom::LoadScene(engine::ActiveSceneName());
}

void InitializeMotivation::Action() {
  ButtonAction::Action();
  DebugCom::LoadScene(engine::ActiveSceneName());
}
