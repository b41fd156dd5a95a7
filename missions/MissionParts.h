#pragma once

// What the mission screens share: parts found by path, shown or hidden, texts set on a
// TextUnit or a plain label, the back key, routines on the persistent behaviour, templates
// made under a parent, and scene changes with the missions' fades.

#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace Missions {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path);
void Show(const engine::SceneObject* root, std::string_view path, bool shown);
// The object's TextUnit, else its TextLabel; nothing (logged) without either.
void SetText(engine::SceneObject* obj, const std::string& text);
void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text);
// The same for a text made with markup: the label lays its tags out.
void SetMarkedText(engine::SceneObject* obj, const std::string& text);
void SetBackKey(bool enable);
// False (logged) when the game manager has no persistent behaviour.
bool RunPersistent(engine::Routine routine);
// Null (logged) when the template does not load.
engine::SceneObject* Make(std::string_view template_path, engine::SceneObject* parent);
// Changes scene with fades 0.2 and -0.2, keeping this scene on the back stack.
void LoadScene(const std::string& address);

}  // namespace Missions
