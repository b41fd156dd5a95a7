#pragma once

// A skill row of the status panel: locked without a skill, else the skill's name, its emblem,
// the stamina cost of an active skill and a seal when the card may not use it. The sub-skill
// row also knows an open but empty slot, and shows only for top-rarity cards.
//
// Template fields (child paths, each optional): "_obj_lock", "_obj_release",
// "_skill_rarity_emblem", "_text_name", "_text_cost", "_obj_seal"; the sub-skill row also
// "_objNotEquip".

#include <memory>
#include <optional>

#include "chara/detail/status/SkillRowParts.h"
#include "data/chara/CharaSkillData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class CharaStatusInfoSkillUnit : public engine::Component {
 public:
  // A costume, sub or top-rarity skill; none shows the lock.
  virtual void SetParam(std::shared_ptr<SkillData> skill, const StdChara::CharaDataEx* card);
  // A learned-skill record; an empty record shows "N/A".
  void SetSkillPanelParam(const StdChara::CharaSkillData* record,
                          const StdChara::CharaDataEx* card);

  const std::shared_ptr<SkillData>& skill_data() const { return _skill_data; }
  const StdChara::CharaSkillData* CharaSkillData() const {
    return _charaSkillData ? &*_charaSkillData : nullptr;
  }

  void ReadProperties(const engine::PropertyReader& reader) override;
  // For a row laid out without this component (the status window's skill page, whose template
  // lies in a folder below this one): the parts by their names there, "lock", "release"
  // ("emblem", "name", "cost"), "seal" and, on the sub-skill row, "none".
  virtual void FindRowParts();

 protected:
  void ShowLocked(bool locked);
  Chara::SkillRowParts Parts(bool with_seal) const;

  engine::ObjRef<engine::SceneObject> _obj_lock, _obj_release, _obj_seal;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
  engine::ObjRef<engine::TextLabel> _text_name, _text_cost;
  std::shared_ptr<SkillData> _skill_data;

 private:
  std::optional<StdChara::CharaSkillData> _charaSkillData;
};

class CharaStatusInfoSkillUnitSubSkill : public CharaStatusInfoSkillUnit {
 public:
  void SetParam(std::shared_ptr<SkillData> skill, const StdChara::CharaDataEx* card) override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  void FindRowParts() override;

 private:
  engine::ObjRef<engine::SceneObject> _objNotEquip;
};
