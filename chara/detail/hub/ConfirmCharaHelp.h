#pragma once

// The help window of the costume and skill tabs: two pages, each with a button to the other.
//
// Template fields (child paths): "_obj_costume", "_obj_skill", "_button_to_skill",
// "_button_to_costume" (besides the window's own).

#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace Chara {

class ConfirmCharaHelp : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/DialogClothHelp";
  enum class TYPE { COSTUME = 0, SKILL = 1 };

  // Binds the page buttons and the close action, and closes the window.
  void Init();
  void Open(TYPE page);
  void Change(TYPE page);
  // Runs after the window closes through its close button.
  void SetCloseAction(std::function<void()> action);

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_costume, _obj_skill;
  engine::ObjRef<ButtonAction> _button_to_skill, _button_to_costume;
  std::function<void()> _close_action;
};

}  // namespace Chara
