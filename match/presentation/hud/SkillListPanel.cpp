// The HUD's skill list.

#include "match/presentation/hud/SkillListPanel.h"

#include <string>

#include "data/skill/SkillDataActive.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

using engine::SceneObject;

namespace {

// Of the marks "<group>/0".."<group>/<count-1>" of the row only the one of that number shows;
// a number outside the range shows none.
void ShowOneMark(SceneObject* row, const char* group, int32_t count, int32_t shown) {
  // A mark the row doesn't have is passed over, so a template may carry fewer than `count`.
  for (int32_t i = 0; i < count; ++i) {
    if (SceneObject* mark = row->Find(std::string(group) + "/" + std::to_string(i))) {
      mark->SetActive(i == shown);
    }
  }
}

// Building and refreshing the rows both come through here, so a new row and an old one follow the
// same rule for the same SP.
void SetMask(SceneObject* row, const SkillDataActive& skill, int32_t sp_point) {
  if (SceneObject* mask = row->FindDeep("skillMask")) {
    mask->SetActive(IsSkillMasked(sp_point, skill.GetSkillCost()));
  }
}

}  // namespace

void SkillListPanel::tmp_RecreateSkillPanel(const Chara* holder, int32_t sp_point) {
  SceneObject* templ = gameObject()->Find("SkillOne");
  SceneObject* work = gameObject()->Find("work");
  if (templ) templ->SetActive(false);
  // The rows and `_skill_list` go together, because the list holds plain pointers to the row
  // objects.
  if (work) CommonScene::DeleteChildAll(work);
  _skill_list.clear();
  // Checked only after the old rows are gone, so an opponent or a missing holder leaves an empty
  // list rather than the last holder's skills.
  if (!holder || holder->IsEnemy() || !templ || !work) return;
  const engine::Vec3 at = templ->localPosition();
  for (const SkillDataActive* skill : holder->GetActiveTypeSkillList()) {
    if (!skill) continue;
    SceneObject* row = engine::Instantiate(templ, work);
    // The number of rows built so far sets the height, not the position in the skill list, so a
    // null skill leaves no gap: the third row stands 0.86 above the template.
    const float step = ROW_STEP * static_cast<float>(_skill_list.size());
    row->SetLocalPosition({at.x, at.y + step, at.z});
    row->SetActive(true);
    if (SceneObject* text = row->FindDeep("text_time")) {
      if (auto* label = text->GetComponent<TextUnit>()) label->SetText(skill->GetSkillName());
    }
    ShowOneMark(row, "SkillCost", COST_MARK_COUNT, skill->GetSkillCost());
    ShowOneMark(row, "SkillType", TYPE_MARK_COUNT, skill->GetSkillType());
    SetMask(row, *skill, sp_point);
    _skill_list.push_back({skill, row});
  }
}

void SkillListPanel::UpdateSkillPanel(int32_t sp_point) {
  // Only the masks depend on the SP; names and marks stay as built. The skills are not copied, so
  // they must live until the list is rebuilt.
  for (const Row& row : _skill_list) SetMask(row.obj, *row.skill, sp_point);
}

PITCH_REGISTER_COMPONENT(SkillListPanel)

}  // namespace LeagueGame2
