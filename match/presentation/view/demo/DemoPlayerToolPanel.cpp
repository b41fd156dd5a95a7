// Binding the demo player's tool panel to its key buffer.

#include "match/presentation/view/demo/DemoPlayerToolPanel.h"

#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/TextUnitBase.h"
#include "match/scene/demo/DemoToolKeys.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

using Keys = std::vector<DemoToolKey>;

// Turns the tool panel's buttons into key presses, so a tap reaches the demo player through the
// same key buffer as the keyboard. Setup finds or creates the panel, then gives each button a
// recorder for its keys. SetInfoText writes to the panel that Setup kept.
ButtonAction::DelegateFunc Recorder(DemoToolKeys& keys, Keys pressed) {
  // The buffer is captured by reference and must outlive the buttons' actions; the key list is
  // moved into the lambda. A tap on "next_skip" records RIGHT, then RIGHT_SHIFT.
  return [&keys, pressed = std::move(pressed)] {
    for (const DemoToolKey key : pressed) keys.Record(key);
  };
}

}  // namespace

bool DemoPlayerToolPanel::Setup(LeagueGame2& game, engine::SceneObject* parent,
                                DemoToolKeys& keys) {
  // A panel already under the parent is reused; the template is instantiated only when none is
  // found.
  engine::SceneObject* root = parent->FindDeep(NAME);
  if (root == nullptr) {
    root = engine::Instantiate(TEMPLATE, parent);
    // Found by its own name, as the scene's would be.
    if (root) root->SetName(NAME);
  }
  engine::SceneObject* obj = root ? root->Find("Obj") : nullptr;
  if (obj == nullptr) {
    engine::LogWarning("DemoPlayerToolPanel: no \"" + std::string(NAME) +
                       "/Obj\"; the keyboard alone drives the demo player");
    return false;
  }
  // Kept only once "Obj" is found.
  _root = root;
  obj->SetActive(true);
  const struct {
    const char* name;
    Keys keys;
  } touch_buttons[] = {
      {"left_btn", {DemoToolKey::LEFT}},
      {"right_btn", {DemoToolKey::RIGHT}},
      {"rev_btn", {DemoToolKey::UP}},
  };
  for (const auto& [name, pressed] : touch_buttons) {
    // A missing touch button is passed over and the others are still bound.
    if (auto* button = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(obj, name))
      button->AddActionFunction(Recorder(keys, pressed));
  }
  const struct {
    TestButton* button;
    const char* name;
    const char* label;
    Keys keys;
  } test_buttons[] = {
      {&_next_skip, "next_skip", "100 >>", {DemoToolKey::RIGHT, DemoToolKey::RIGHT_SHIFT}},
      {&_prev_skip, "prev_skip", "<< 100", {DemoToolKey::LEFT, DemoToolKey::LEFT_SHIFT}},
      {&_auto_next, "auto_next", "AUTO", {DemoToolKey::A}},
  };
  for (const auto& [button, name, label, pressed] : test_buttons) {
    engine::SceneObject* button_obj = obj->Find(name);
    // The null test comes first, so Startup is never given a missing object; either failure skips
    // just this button.
    if (button_obj == nullptr || !button->Startup(game, button_obj)) continue;
    if (ButtonAction* action = button->GetBtnAction()) {
      action->SetActionFunction(Recorder(keys, pressed));
      button->SetText(label);
    }
  }
  return true;
}

void DemoPlayerToolPanel::SetInfoText(const std::string& text) {
  engine::SceneObject* root = _root.get();
  // Without a panel the text is dropped, so callers may set it whether or not Setup succeeded.
  if (root == nullptr) return;
  if (auto* info = CommonScene::GetFindGameObjComponent_formPath<TextUnitBase>(root, "Obj/info"))
    info->SetText(text, 0, 0);
}

}  // namespace LeagueGame2
