// Small helpers the shop's screens use to reach their named objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"

namespace Shop::ui {

// By "/" path when the text holds one, else by name at any depth. Null when absent.
engine::SceneObject* Child(const engine::SceneObject* root, std::string_view where);
void Show(const engine::SceneObject* root, std::string_view where, bool on);
// The text of the label on (or below) the object; false when there is none.
bool SetText(engine::SceneObject* obj, const std::string& text);
bool SetText(const engine::SceneObject* root, std::string_view where, const std::string& text);
// The same for a text made with markup (an item name behind its coloured category head): the
// label lays its tags out.
bool SetMarkedText(const engine::SceneObject* root, std::string_view where,
                   const std::string& text);
// The colour of the label on (or below) the object; false when there is none.
bool SetTextColor(engine::SceneObject* obj, engine::Color color);
// The button's action (replacing earlier ones); false when the object has no button.
bool OnTap(engine::SceneObject* obj, std::function<void()> action);
bool OnTap(const engine::SceneObject* root, std::string_view where, std::function<void()> action);
// Plays the close sound "se_0002" on tap.
void CloseSound(engine::SceneObject* obj);

}  // namespace Shop::ui
