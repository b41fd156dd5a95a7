// The HUD's skill list.

#include "match/presentation/hud/SkillListPanel.h"

#include <string>

#include "data/skill/SkillDataActive.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/halftime/PlaceholderArt.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

using engine::SceneObject;
using LeagueHalfTime2::PlaceholderArt;

namespace {

constexpr int kOrder = 40;

// Of the marks "<group>/0".."<group>/<count-1>" of the row only the one of that number shows;
// a number outside the range shows none.
void ShowOneMark(SceneObject* row, const char* group, int32_t count, int32_t shown) {
  for (int32_t i = 0; i < count; ++i) {
    if (SceneObject* mark = row->Find(std::string(group) + "/" + std::to_string(i))) {
      mark->SetActive(i == shown);
    }
  }
}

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
  if (work) CommonScene::DeleteChildAll(work);
  _skill_list.clear();
  if (!holder || holder->IsEnemy() || !templ || !work) return;
  const engine::Vec3 at = templ->localPosition();
  for (const SkillDataActive* skill : holder->GetActiveTypeSkillList()) {
    if (!skill) continue;
    SceneObject* row = engine::Instantiate(templ, work);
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
  for (const Row& row : _skill_list) SetMask(row.obj, *row.skill, sp_point);
}

void SkillListPanel::BuildPlaceholder(SceneObject* obj) {
  const PlaceholderArt art{obj};
  art.Node("work");
  SceneObject* templ =
      art.Box("SkillOne", {0.0f, 0.0f, 0.0f}, {2.6f, 0.38f}, {0.12f, 0.16f, 0.3f, 0.9f}, kOrder);
  const PlaceholderArt row = art.In(templ);
  row.Text("text_time", {0.25f, 0.0f, -0.01f}, 18, kOrder + 2);
  const PlaceholderArt cost = row.In(row.Node("SkillCost", {-1.1f, 0.0f, -0.01f}));
  for (int32_t i = 0; i < COST_MARK_COUNT; ++i) {
    SceneObject* mark =
        cost.Box(std::to_string(i), {}, {0.3f, 0.3f}, {1.0f, 0.55f, 0.1f, 1.0f}, kOrder + 1);
    cost.In(mark).Caption("label", std::to_string(i), {0.0f, 0.0f, -0.01f}, 16, kOrder + 3);
  }
  const PlaceholderArt type = row.In(row.Node("SkillType", {-0.75f, 0.0f, -0.01f}));
  for (int32_t i = 0; i < TYPE_MARK_COUNT; ++i) {
    type.Box(
        std::to_string(i), {}, {0.24f, 0.24f},
        {0.2f + 0.08f * static_cast<float>(i), 0.8f, 0.9f - 0.08f * static_cast<float>(i), 1.0f},
        kOrder + 1);
  }
  row.Box("skillMask", {0.0f, 0.0f, -0.05f}, {2.6f, 0.38f}, {0.0f, 0.0f, 0.0f, 0.6f}, kOrder + 5);
  templ->SetActive(false);
}

}  // namespace LeagueGame2
