#include "missions/MissionParts.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonScene.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace Missions {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path) {
  if (!root) return nullptr;
  engine::SceneObject* found = CommonScene::GetFindGameObj_formPath(root, path);
  if (!found)
    engine::LogError("missions: no part \"" + std::string(path) + "\" under " + root->name());
  return found;
}

void Show(engine::SceneObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void Show(const engine::SceneObject* root, std::string_view path, bool shown) {
  Show(Find(root, path), shown);
}

void SetText(engine::SceneObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* unit = obj->GetComponent<TextUnit>()) {
    unit->SetText(text);
  } else if (auto* label = obj->GetComponent<engine::TextLabel>()) {
    label->SetText(text);
  } else {
    engine::LogError("missions: " + obj->name() + " has no text");
  }
}

void SetMarkedText(engine::SceneObject* obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr)
    label->SetRichText(true);
  SetText(obj, text);
}

void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text) {
  SetText(Find(root, path), text);
}

void SetBackKey(bool enable) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    ctrl->SetEnableBackButton(enable);
}

bool RunPersistent(engine::Routine routine) {
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                    : nullptr;
  if (!runner) {
    engine::LogError("missions: no persistent behaviour to run on");
    return false;
  }
  runner->StartRoutine(std::move(routine));
  return true;
}

engine::SceneObject* Make(std::string_view template_path, engine::SceneObject* parent) {
  engine::SceneObject* made = engine::Instantiate(std::string(template_path), parent);
  if (!made) engine::LogError("missions: template " + std::string(template_path) + " did not load");
  return made;
}

void LoadScene(const std::string& address) {
  FadeManager::GetInstance()->LoadLevel(address, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

}  // namespace Missions
