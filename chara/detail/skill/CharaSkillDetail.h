#pragma once

// The skill detail pop-up of the skill tab: a skill's emblem, name and text; for a passive
// skill the card's parameters with the rows the skill raises marked and its bonuses, for an
// active one its stamina cost. It takes no back-key entry and pauses nothing underneath: its
// close button closes it.
//
// Template fields (child paths): "_obj_passive", "_obj_active", "_rarity_emblem",
// "_text_skill_name", "_text_skill_text", "_text_passive_param" (four: shoot, dribble, pass,
// technic), "_param" (a PresetParam), "_text_skill_cost"; and those of the pop-up window.

#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class PresetParam;
class SkillData;
class SkillRarityEmblem;
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

class CharaSkillDetail : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/CharaSkill/CharaSkillDetail";
  static constexpr const char* kRaised = "#FFFA00";
  static constexpr const char* kPlain = "#FFFFFF";

  void SetParam(const std::shared_ptr<SkillData>& skill, StdChara::CharaDataEx& card);
  // Shows the pop-up unless it is open already.
  void On() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 protected:
  engine::ObjRef<engine::SceneObject> _obj_passive, _obj_active;
  engine::ObjRef<SkillRarityEmblem> _rarity_emblem;
  engine::ObjRef<engine::TextLabel> _text_skill_name, _text_skill_text, _text_skill_cost;
  std::vector<engine::ObjRef<engine::TextLabel>> _text_passive_param;
  engine::ObjRef<PresetParam> _param;
};

}  // namespace Chara
