#pragma once

// A skill row of the status window's skill page, over the row's object: "lock" (the locked
// look), "release" (the released look) with "name", "emblem" (a `SkillRarityEmblem`) and
// "cost", "seal" (the card may not use the skill) and, on the sub-skill row, "none" (no sub
// skill equipped). Missing parts are skipped.

#include <memory>

#include "engine/scene/ObjRef.h"

class SkillData;
class SkillRarityEmblem;
class TextUnit;
namespace engine {
class SceneObject;
}
namespace StdChara {
class CharaDataEx;
class CharaSkillData;
}  // namespace StdChara
namespace CharaStatusWindow {
class StatusSkillRowHooks;
}

namespace Chara {

class CharaStatusInfoSkillUnit {
 public:
  explicit CharaStatusInfoSkillUnit(engine::SceneObject* row);
  virtual ~CharaStatusInfoSkillUnit() = default;

  // None: the locked look. A skill: its name; with an id other than -1 its small emblem and,
  // for an active skill, the cost; with a card the sealed mark when the card may not use it.
  virtual void SetParam(std::shared_ptr<SkillData> skill, const StdChara::CharaDataEx* card);
  // None: the locked look; a learned skill without a master record reads "N/A" alone.
  void SetSkillPanelParam(const StdChara::CharaSkillData* learned,
                          const StdChara::CharaDataEx& card);

 protected:
  void ShowSkill(const std::shared_ptr<SkillData>& skill);
  void ShowLocked();

  engine::ObjRef<engine::SceneObject> _row;
  engine::ObjRef<engine::SceneObject> _objLock;
  engine::ObjRef<engine::SceneObject> _objRelease;
  engine::ObjRef<TextUnit> _textName;
  engine::ObjRef<SkillRarityEmblem> _emblem;
  engine::ObjRef<TextUnit> _textCost;
  engine::ObjRef<engine::SceneObject> _objSeal;
};

// The worn costume's sub skill: only in version-6 mode, and only a card of rarity 14 has one
// (the not-equipped look without a skill); any other rarity shows the locked look.
class CharaStatusInfoSkillUnitSubSkill : public CharaStatusInfoSkillUnit {
 public:
  static constexpr int32_t kSubSkillRarity = 14;
  using CharaStatusInfoSkillUnit::CharaStatusInfoSkillUnit;
  void SetParam(std::shared_ptr<SkillData> skill, const StdChara::CharaDataEx* card) override;
};

// The rows' hook of the status window, for `app/SystemWiring.cpp` to install.
std::shared_ptr<CharaStatusWindow::StatusSkillRowHooks> MakeStatusSkillRowHooks();

}  // namespace Chara
