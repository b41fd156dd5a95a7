/*
 * Small helpers through which the selection screens reach their layout. Lookups go through Find,
 * which logs a missing part and returns null, so a faulty layout shows up in the log while the
 * screen carries on.
 */
#include "story/select/SelectParts.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2::parts {

// Accepts a null root, which is logged as "nothing", so lookups can be chained without a test in
// between.
engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* found = root ? root->Find(path) : nullptr;
  if (!found)
    engine::LogError("ScenarioSelect: no \"" + std::string(path) + "\" under " +
                     (root ? "\"" + root->Path() + "\"" : std::string("nothing")));
  return found;
}

ButtonAction2* Button(const engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = Find(root, path);
  ButtonAction2* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
  // Logged only if the object exists, as Find has already reported a missing one.
  if (obj && !button) engine::LogError("ScenarioSelect: \"" + obj->Path() + "\" is no button");
  return button;
}

void Show(const engine::SceneObject* root, std::string_view path, bool shown) {
  engine::SetShown(Find(root, path), shown);
}

void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text) {
  engine::SceneObject* obj = Find(root, path);
  engine::TextLabel* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  // An object without a text label is passed over silently; only a missing object is logged.
  if (label) label->SetText(text);
}

void ShowCharaIcon(engine::SceneObject* imageObj, int32_t charaId, int32_t pose, int32_t costume) {
  const auto sprite = SpriteManager::GetLoadedCharaIcon(charaId, pose, costume);
  if (engine::UIImage* image = imageObj ? imageObj->GetComponent<engine::UIImage>() : nullptr)
    image->SetSprite(sprite);
  // Without a sprite the image is hidden, and a later call that finds one shows it again.
  engine::SetShown(imageObj, sprite != nullptr);
}

// False means the routine was not started and will never run, so the caller must settle whatever
// state the routine would have set at its end.
bool RunPersistent(engine::Routine routine) {
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("ScenarioSelect: no persistent behaviour to run on");
    return false;
  }
  runner->StartRoutine(std::move(routine));
  return true;
}

engine::SceneObject* Make(std::string_view templatePath, engine::SceneObject* parent) {
  engine::SceneObject* made = engine::Instantiate(templatePath, parent);
  if (!made) engine::LogError("ScenarioSelect: no template \"" + std::string(templatePath) + "\"");
  return made;
}

// Returns the row, not its holder. A null parent gives null without a log entry.
engine::SceneObject* MakeRowTemplate(std::string_view templatePath, engine::SceneObject* parent) {
  if (!parent) return nullptr;
  engine::SceneObject* holder = engine::CreateObject("rowTemplate", parent);
  // Switched off before the row is made under it, so the template is never active on screen, while
  // the row's own active flag is left untouched.
  holder->SetActive(false);
  return Make(templatePath, holder);
}

}  // namespace Scenario2::parts
