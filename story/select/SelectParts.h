#pragma once

// Small helpers the selection screens share: parts found by path (a missing one is logged
// once at the lookup), shown or hidden, labels set, and routines run on the game manager's
// persistent behaviour.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

class ButtonAction2;

namespace Scenario2::parts {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path);
ButtonAction2* Button(const engine::SceneObject* root, std::string_view path);
void Show(const engine::SceneObject* root, std::string_view path, bool shown);
void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text);
// The heroine icon of (id, pose, costume) on the object's picture; the object is hidden while
// the icon's bundle is not loaded.
void ShowCharaIcon(engine::SceneObject* imageObj, int32_t charaId, int32_t pose, int32_t costume);
// Runs the routine on the persistent behaviour; false (logged) when there is none.
bool RunPersistent(engine::Routine routine);
// The game manager's busy indicator.
// Makes the template's object under parent with the template's local position and scale; null
// (logged) when it does not load.
engine::SceneObject* Make(std::string_view templatePath, engine::SceneObject* parent);
// A list's row template: made active under a hidden holder below parent, so that its copies
// are laid out as soon as they are made, and never shown itself.
engine::SceneObject* MakeRowTemplate(std::string_view templatePath, engine::SceneObject* parent);

}  // namespace Scenario2::parts
