#pragma once

// A skill frame of the skill tab: the skill's content, an empty slot or a locked one, and for
// learned slots an equip button that opens the equip window. The sub-skill frame shows only in
// version-6 mode and opens only for top-rarity cards.
//
// Template fields (child paths, each optional): "_obj_equip", "_obj_empty", "_obj_lock",
// "_obj_seal", "_rarity_emblem", "_text_skill_name", "_text_skill_cost", "_button_equip"; the
// sub-skill frame also "_objNotEquip".

#include <functional>
#include <memory>

#include "chara/detail/status/SkillRowParts.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class SkillData;
class SkillRarityEmblem;
namespace StdChara {
class CharaDataEx;
class CharaSkillData;
}  // namespace StdChara

namespace Chara {

class CharaSkillFrameUnit : public engine::Component {
 public:
  using Action = std::function<void()>;

  // A costume, sub or top-rarity skill: none locks the frame, an id of -1 shows it empty.
  // With `detail`, a tap on the skill's emblem runs it instead of the emblem's balloon.
  virtual void SetParam(std::shared_ptr<SkillData> skill, const StdChara::CharaDataEx* card,
                        Action detail, Action equip);
  // A learned slot: no record locks it (and hides the equip button), a record without a skill
  // shows it empty.
  void SetSkillPanelParam(const StdChara::CharaSkillData* record, const StdChara::CharaDataEx* card,
                          Action detail, Action equip);

  ButtonAction* EquipButton() const { return _button_equip.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 protected:
  enum class SHOW { EQUIP, EMPTY, LOCK };
  void Show(SHOW what);
  void BindEquip(Action equip, bool shown);
  void ShowSkill(const std::shared_ptr<SkillData>& skill, const StdChara::CharaDataEx* card,
                 bool with_seal, Action detail);
  SkillRowParts Parts(bool with_seal) const;

  engine::ObjRef<engine::SceneObject> _obj_equip, _obj_empty, _obj_lock, _obj_seal;
  engine::ObjRef<SkillRarityEmblem> _rarity_emblem;
  engine::ObjRef<engine::TextLabel> _text_skill_name, _text_skill_cost;
  engine::ObjRef<ButtonAction> _button_equip;
};

class CharaSkillFrameUnitSubSkill : public CharaSkillFrameUnit {
 public:
  void SetParam(std::shared_ptr<SkillData> skill, const StdChara::CharaDataEx* card,
                Action detail, Action equip) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _objNotEquip;
};

}  // namespace Chara
