/*
 * Thin helpers through which the mission screens reach the engine and the common screen parts.
 * Lookups, texts and persistent routines pass the tag "missions" along. The path versions of Show
 * and SetText first look the part up with Find and then act on what it returned.
 */
#include "missions/MissionParts.h"

#include "display/ScreenParts.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "ui/scene/FadeManager.h"

namespace Missions {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path) {
  return ScreenParts::Find(root, path, "missions");
}

void Show(const engine::SceneObject* root, std::string_view path, bool shown) {
  engine::SetShown(Find(root, path), shown);
}

void SetText(engine::SceneObject* obj, const std::string& text) {
  ScreenParts::SetText(obj, text, &TextUnit::SetText, "missions");
}

// Markup is switched on before the text is set, and only if the object itself carries a TextLabel.
// A null object skips that step and goes on to SetText.
void SetMarkedText(engine::SceneObject* obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr)
    label->SetRichText(true);
  SetText(obj, text);
}

void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text) {
  SetText(Find(root, path), text);
}

void SetBackKey(bool enable) {
  ScreenParts::SetBackKey(enable);
}

bool RunPersistent(engine::Routine routine) {
  return ScreenParts::RunPersistent(std::move(routine), "missions");
}

// The failure is logged here but null is still returned, so callers must test the result before
// using it.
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
