/*
 * Writes one skill onto the row parts it is given, passing over null parts; a null skill changes
 * nothing.
 */
#include "chara/detail/status/SkillRowParts.h"

#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "team/widget/SkillRarityEmblem.h"

namespace Chara {

void SkillRowParts::Show(const std::shared_ptr<SkillData>& skill,
                         const StdChara::CharaDataEx* card) const {
  if (!skill) return;
  if (name) name->SetText(skill->_skill_name);
  // A skill with id -1 still shows its name, but neither emblem nor cost.
  const bool known = skill->_skill_id != -1;
  if (emblem) {
    emblem->gameObject()->SetActive(known);
    if (known) emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  const SkillDataActive* active = known && skill->IsActive() ? skill->ActiveData() : nullptr;
  if (cost) {
    cost->gameObject()->SetActive(active != nullptr);
    if (active) cost->SetText(active->GetCostStr());
  }
  // Without a card the seal keeps its earlier state.
  if (card && seal) seal->SetActive(!SkillData::IsUse(*skill, *card));
}

}  // namespace Chara
