#pragma once

// The skill tab's status view: the costume skill, the costume's sub skill, the five learned
// slots (each existing one opens the equip window) and the top-rarity skill of one card. A
// tap on a shown skill's emblem asks for its detail.
//
// Template fields (child paths): "_active_skill_frame", "_sub_skill_frame", "_skill_frame"
// (a list of five), "_nova_skill_frame" (optional).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class SkillData;

namespace Chara {

class CharaSkillFrameUnit;
class CharaSkillFrameUnitSubSkill;

class CharaSkillStatus : public engine::Component {
 public:
  // Called with the learned-skill record id of the slot pressed.
  using EquipAction = std::function<void(int32_t record_id)>;
  using DetailAction = std::function<void(std::shared_ptr<SkillData> skill)>;

  void Init(EquipAction equip, DetailAction detail = {});
  void Setup(int32_t man_id);
  void UpdateData();

  const std::vector<engine::ObjRef<CharaSkillFrameUnit>>& Frames() const { return _skill_frame; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<CharaSkillFrameUnit> _active_skill_frame, _nova_skill_frame;
  engine::ObjRef<CharaSkillFrameUnitSubSkill> _sub_skill_frame;
  std::vector<engine::ObjRef<CharaSkillFrameUnit>> _skill_frame;
  int32_t _man_id = -1;
  EquipAction _equipAction;
  DetailAction _detailAction;
};

}  // namespace Chara
