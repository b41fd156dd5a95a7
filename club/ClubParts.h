#pragma once

// What the club screens share: parts found by path (a missing one logged), shown or hidden,
// texts on a TextUnit or a plain label, the back key and routines on the persistent behaviour.

#include <memory>
#include <string>
#include <string_view>

#include "display/icon/ObjectIconKinds.h"
#include "engine/time/Routine.h"

namespace engine {
class SceneObject;
}
namespace StdChara {
class CharaDataEx;
}

namespace Club {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path);
void Show(const engine::SceneObject* root, std::string_view path, bool shown);
void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text);
void SetBackKey(bool enable);
// False (logged) when the game manager has no persistent behaviour.
bool RunPersistent(engine::Routine routine);
// The card on the ObjectIcon of `icon` with its rarity; its "_dytext_name" label, when it has
// one, names the heroine while her picture is not held.
void ShowCardIcon(engine::SceneObject* icon, const std::shared_ptr<StdChara::CharaDataEx>& card,
                  ObjectIconKinds::SIZE size, ObjectIconKinds::FRAME frame);
std::string CardName(const StdChara::CharaDataEx& card);
}  // namespace Club
