// The card's costume name and its eight skill rows.
#include "team/widget/PresetSkillListAndCloth.h"

#include <algorithm>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "team/widget/CardSkillList.h"
#include "team/widget/SkillRarityEmblem.h"

namespace {

// Looks up a text label below `parent`, which must not be null. A missing object and an object
// without a TextUnit both give null, so callers test a single pointer.
TextUnit* TextAt(const engine::SceneObject* parent, const char* path) {
  engine::SceneObject* obj = parent->Find(path);
  return obj ? obj->GetComponent<TextUnit>() : nullptr;
}

}  // namespace

void PresetSkillListAndCloth::SetParam(const StdChara::CharaDataEx& chara_data) {
  const auto& costume = chara_data._now_appearance_user_data;
  if (costume && costume->_dataM) {
    if (TextUnit* cloth = TextAt(gameObject(), "Cloth/_dytext_skill_name"))
      cloth->SetText(costume->_dataM->_name);
  }
  auto list = Team::MakeCardSkillList(chara_data, Team::SkillRows::SKILL_LIST);
  // Pads a short list with null skills so that `list[i]` is valid for every row: three skills
  // become eight entries, of which 3 to 7 are null and draw as empty rows. A longer list keeps its
  // size, and entries past the eighth are not read.
  list.resize(std::max<size_t>(list.size(), LIST_NUM));
  for (int32_t i = 0; i < LIST_NUM; ++i) {
    engine::SceneObject* row = gameObject()->Find("SkillList/SkillOne (" + std::to_string(i) + ")");
    // A layout may carry fewer rows than LIST_NUM; the index still names the same skill for the
    // rows that exist.
    if (!row) continue;
    SetSkillRow(row, list[i]);
  }
}

void PresetSkillListAndCloth::SetSkillRow(engine::SceneObject* row,
                                          const std::shared_ptr<SkillData>& skill) {
  // Switches the children in both directions, so a row that was empty before gets all its parts
  // back when it receives a skill. This has to run before the background is switched on below, or
  // it would hide it again.
  for (engine::SceneObject* child : row->children()) child->SetActive(skill != nullptr);
  if (!skill) {
    if (engine::SceneObject* back = row->Find("skillone_back")) back->SetActive(true);
    return;
  }
  if (engine::SceneObject* emblem_obj = row->Find("skill_rarity_emblem")) {
    if (auto* emblem = emblem_obj->GetComponent<SkillRarityEmblem>())
      emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  if (TextUnit* name = TextAt(row, "_dytext_skill_name")) name->SetText(skill->_skill_name);
  if (TextUnit* cost = TextAt(row, "_dytext_skill_cost")) {
    // Only an active skill has a cost. For the others the label is cleared, so a reused row does
    // not keep the cost of its former skill.
    const SkillDataActive* active = skill->IsActive() ? skill->ActiveData() : nullptr;
    cost->SetText(active ? active->GetCostStr() : "");
  }
}
