#pragma once

// One costume row of the costume tab: name, bonuses, favour gauge, costume skill and sub skill,
// and the equip, worn, favour, present and ability buttons. The heroine tutorial binds a lone
// row without a parent.
//
// Children found by name: "TextCostumeName", "lock", "Param" (texts "p0" .. "p4"), "favor"
// (text "text", bar "bar/fill"), "Skill" ("skill_name", "skill_cost"), "seal",
// "costume_btn", "costume_using1", "btn_use_love", "btn_use_present", "sub_skill_btn",
// "sub_skill_help_btn", "Skill_sub" ("canEquip", "cantEquip", "lock", "skill_name",
// "skill_cost"); the skills' emblems "skill_rarity_emblem" under "Skill" and "Skill_sub"; the
// detail button "btn_detail" (optional), which opens the tab's costume detail.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class SkillRarityEmblem;
namespace StdChara {
class AppearanceUserData;
class CharaDataEx;
}  // namespace StdChara

namespace Chara {

class CharaAppearance;

class CharaAppearanceUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaAppearanceUnit";
  using ChangeTabAction = std::function<void(int32_t menu, std::optional<std::string> param)>;
  // The tutorial's equip press, in place of the request.
  using TutorialEquip = std::function<void(const StdChara::AppearanceUserData&)>;

  void Init(TutorialEquip tutorial, std::shared_ptr<StdChara::AppearanceUserData> costume,
            bool worn, const StdChara::CharaDataEx& card, CharaAppearance* parent,
            bool tutorial_flg);
  void SetChangeTabAction(ChangeTabAction action) { _changeTabAction = std::move(action); }
  void UpdateData(const StdChara::AppearanceUserData& costume, bool worn,
                  const StdChara::CharaDataEx& card);
  const std::shared_ptr<StdChara::AppearanceUserData>& Costume() const { return _appearanceData; }

 private:
  void FindElements();

  bool _found = false;
  CharaAppearance* _parent = nullptr;
  std::shared_ptr<StdChara::AppearanceUserData> _appearanceData;
  ChangeTabAction _changeTabAction;
  engine::ObjRef<engine::TextLabel> _text_name, _text_favor, _text_skill_name, _text_skill_cost;
  engine::ObjRef<engine::TextLabel> _text_sub_skill_name, _text_sub_skill_cost;
  std::array<engine::ObjRef<engine::TextLabel>, 5> _param;
  engine::ObjRef<engine::SceneObject> _obj_lock, _obj_skill, _obj_seal, _bar_favor, _obj_sub_skill;
  engine::ObjRef<engine::SceneObject> _textCanEquipSubSkill, _textCantEquipSubSkill,
      _objLockSubSkill;
  engine::ObjRef<ButtonAction> _button_equip, _button_used, _button_transfer, _button_present;
  engine::ObjRef<ButtonAction> _btnSubSkill, _btnSubSkillHelp, _button_detail;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem, _sub_skill_rarity_emblem;
};

}  // namespace Chara
