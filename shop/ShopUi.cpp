/*
 * Finds objects below a screen's root and changes their visibility, text, colour or tap action.
 * The forms that take a root and a name look the object up with Child and hand it to the forms
 * that take an object. Those accept null, so a missing object ends in a false result or in nothing
 * done.
 */
#include "shop/ShopUi.h"

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace Shop::ui {

engine::SceneObject* Child(const engine::SceneObject* root, std::string_view where) {
  if (!root) return nullptr;
  // "panel/title" is followed as a path from the root, while "title" alone is searched for at any
  // depth. A name used more than once below the root needs the path form to be unambiguous.
  if (where.find('/') != std::string_view::npos) return root->Find(where);
  return root->FindDeep(where);
}

void Show(const engine::SceneObject* root, std::string_view where, bool on) {
  engine::SetShown(Child(root, where), on);
}

bool SetText(engine::SceneObject* obj, const std::string& text) {
  if (!obj) return false;
  // A text unit owns its label's text; write through it when the object has one.
  auto* unit = obj->GetComponent<TextUnitBase>();
  // The object's own text unit is preferred over one further down.
  if (!unit) unit = obj->GetComponentInChildren<TextUnitBase>(true);
  if (unit) {
    unit->SetText(text, 0, 0);
    return true;
  }
  // Reached only when there is no text unit, so writing to the label directly bypasses nothing.
  auto* label = obj->GetComponent<engine::TextLabel>();
  if (!label) label = obj->GetComponentInChildren<engine::TextLabel>(true);
  if (!label) return false;
  label->SetText(text);
  return true;
}

bool SetText(const engine::SceneObject* root, std::string_view where, const std::string& text) {
  return SetText(Child(root, where), text);
}

bool SetMarkedText(const engine::SceneObject* root, std::string_view where,
                   const std::string& text) {
  engine::SceneObject* obj = Child(root, where);
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  if (!label && obj) label = obj->GetComponentInChildren<engine::TextLabel>(true);
  // Switched on before the text is written, so the tags are already understood when it arrives.
  // The label is marked even when SetText then writes through a text unit.
  if (label) label->SetRichText(true);
  return SetText(obj, text);
}

// Looks for TextUnit, whereas SetText looks for TextUnitBase, so an object with another kind of
// text unit has its label coloured directly.
bool SetTextColor(engine::SceneObject* obj, engine::Color color) {
  if (!obj) return false;
  // A text unit keeps its colour for its outline copies; write through it when there is one.
  if (auto* unit = obj->GetComponentInChildren<TextUnit>(true)) {
    unit->SetColor(color);
    return true;
  }
  auto* label = obj->GetComponentInChildren<engine::TextLabel>(true);
  if (!label) return false;
  label->SetColor(color);
  return true;
}

bool OnTap(engine::SceneObject* obj, std::function<void()> action) {
  if (!obj) return false;
  // The first button type found takes the action. An object with both types has only its
  // ButtonAction changed.
  if (auto* button = obj->GetComponent<ButtonAction>()) {
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction(std::move(action));
    return true;
  }
  if (auto* button = obj->GetComponent<ButtonAction2>()) {
    button->SetActionFunction(std::move(action));
    return true;
  }
  return false;
}

bool OnTap(const engine::SceneObject* root, std::string_view where, std::function<void()> action) {
  return OnTap(Child(root, where), std::move(action));
}

void CloseSound(engine::SceneObject* obj) {
  if (!obj) return;
  // Only ButtonAction is handled; an object that has just a ButtonAction2 keeps its sound.
  if (auto* button = obj->GetComponent<ButtonAction>()) button->SetPlaySe("se_0002");
}

}  // namespace Shop::ui
