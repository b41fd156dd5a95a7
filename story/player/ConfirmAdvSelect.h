#pragma once

// The branch choice of a story: up to three options (texts, or story items with their
// pictures), each marked when the user took it before. A press plays the option's scenario
// in a fresh story scene, keeping this scenario and the option's index as the user's choice.
// The back key does not close it.
// Templates "Prefabs/Adv/ConfirmSelectText" and "Prefabs/Adv/ConfirmSelectItem"; properties
// (besides the window's): "_type" (0 text, 1 item), "_unit" (the option units).
// A unit's properties: "_text", "_obj_icon" (item picture; absent for texts), "_button",
// "_obj_not_yet", "_obj_already".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class TextUnit;

namespace Adv {

class ConfirmAdvSelectUnit : public engine::Component {
 public:
  static constexpr int32_t LINE_LENGTH = 28;
  static constexpr float TWO_LINE_SPACING = 0.6f;
  static constexpr engine::Vec3 TWO_LINE_POSITION{-3.69f, 1.04f, 0.0f};

  void Init(const std::string& adv_id, int32_t select_index, const std::string& text,
            std::shared_ptr<engine::Sprite> sprite, engine::SceneObject* parent);
  void SetAlready(bool already);
  // Drops a one-character label before " - " and the trailing blanks.
  static std::string FormatText(const std::string& text);
  void SetPosition();

  const std::string& GetAdvId() const { return _adv_id; }
  int32_t GetSelectIndex() const { return _select_index; }
  ButtonAction* GetButton() const { return _button.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _text;
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<engine::SceneObject> _obj_not_yet;
  engine::ObjRef<engine::SceneObject> _obj_already;
  std::string _adv_id;
  int32_t _select_index = 0;
};

class ConfirmAdvSelect : public ConfirmBase {
 public:
  enum class TYPE : int32_t { NORMAL = 0, ITEM = 1 };
  static constexpr const char* ITEM_SHEET = "scenario_item/scenario_item";

  // One unit per option ("adv_id", "text", "item_id"); bit i of the state marks option i as
  // taken before.
  void Init(const std::vector<Dict>& options, int32_t select_state);
  // Opens without a back-key entry or an open animation.
  void On() override;

  TYPE GetType() const { return _type; }
  const std::vector<engine::ObjRef<ConfirmAdvSelectUnit>>& Units() const { return _unit; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  TYPE _type = TYPE::NORMAL;
  std::vector<engine::ObjRef<ConfirmAdvSelectUnit>> _unit;
};

}  // namespace Adv
