/*
 * Fills and opens the window for one skill. SetParam writes the parts shared by both kinds, then
 * splits: an active skill gets its cost and ends there, a passive one goes on to the parameter
 * rows. On makes the window visible and writes no skill data, so SetParam has to supply the
 * content.
 */
#include "chara/detail/skill/CharaSkillDetail.h"

#include <string>

#include "chara/detail/ViewParts.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillBonusTable.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataPassive.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "team/widget/PresetParam.h"
#include "team/widget/SkillRarityEmblem.h"

namespace Chara {

namespace {

using Parts::Text;

constexpr int kParamRows = 4;  // shoot, dribble, pass, technic
// Over the window's body (order 7010).
constexpr int32_t kEmblemOrder = 7012;

}  // namespace

void CharaSkillDetail::SetParam(const std::shared_ptr<SkillData>& skill,
                                StdChara::CharaDataEx& card) {
  // Without a skill the window keeps whatever it showed last.
  if (!skill) return;
  if (_rarity_emblem) {
    _rarity_emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
    _rarity_emblem->SetLayer("Default", "front", kEmblemOrder);
  }
  Text(_text_skill_name, skill->_skill_name);
  Text(_text_skill_text, skill->_skill_text);
  const SkillDataActive* active = skill->IsActive() ? skill->ActiveData() : nullptr;
  engine::SetShown(_obj_passive, !active);
  engine::SetShown(_obj_active, active != nullptr);
  if (active) {
    Text(_text_skill_cost, active->GetCostStr());
    return;
  }
  if (_param) _param->SetParam(card, true, false, -1);
  const SkillDataPassive* passive = skill->PassiveData();
  // The row number is also the key into the skill's bonuses, so both must keep the same order.
  // With bonuses {0: 5, 2: 0}, row 0 shows "+5" in kRaised, while row 2 and the two rows without
  // an entry hide their label and turn kPlain.
  for (int i = 0; i < kParamRows; ++i) {
    int32_t bonus = 0;
    if (passive) {
      const auto it = passive->_param.find(i);
      if (it != passive->_param.end()) bonus = it->second;
    }
    const bool raised = bonus >= 1;
    if (static_cast<size_t>(i) < _text_passive_param.size()) {
      if (engine::TextLabel* text = _text_passive_param[static_cast<size_t>(i)].get()) {
        text->gameObject()->SetActive(raised);
        if (raised) text->SetText("+" + std::to_string(bonus));
      }
    }
    // Plain rows are coloured too, since a skill shown earlier may have left them marked.
    if (_param) _param->SetColor(PresetParam::PARAM_TYPE::SKILL, i, raised ? kRaised : kPlain);
  }
}

void CharaSkillDetail::On() {
  // A second call while the window is open must not replay the scaling.
  if (IsActive()) return;
  gameObject()->SetActive(true);
  if (_scale_flg) Scale(0.3f, 0.25f);
}

void CharaSkillDetail::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_passive, _obj_active, _rarity_emblem, _text_skill_name,
                   _text_skill_text, _text_passive_param, _param, _text_skill_cost);
}

PITCH_REGISTER_COMPONENT(CharaSkillDetail)

}  // namespace Chara
