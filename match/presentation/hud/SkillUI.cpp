// The skill cut-in's panel.

#include "match/presentation/hud/SkillUI.h"

#include <string>

#include "data/skill/SkillDataActive.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {

using engine::SceneObject;

namespace {

// Fills the cut-in's panel for one skill and drives its SP gauge. Startup looks up the gauge,
// position marks and title backs once and keeps plain pointers; SetSkill writes the texts, marks
// and cost balls and remembers the starting SP; ApplyUseSkillVal later gives the gauge its lower
// target, which the gauge reaches in its own updates. Without Startup before SetSkill those parts
// stay null and are skipped. The names in this table stand in the order of the category values
// that index it.
constexpr const char* kPositionMarks[] = {"posi_fw", "posi_mf", "posi_df", "posi_gk"};
constexpr float kCostBallStep = -0.49f;

// A missing parent, object or label is passed over, so a layout without one of the texts still
// gets the others.
void SetLabel(SceneObject* under, const char* name, const std::string& text) {
  SceneObject* obj = under ? under->FindDeep(name) : nullptr;
  if (auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr) label->SetText(text);
}

}  // namespace

void SkillUI::Startup(std::function<void()> on_full_balls_changed) {
  if (SceneObject* ball_list = gameObject()->Find("BallList")) {
    _skill_gauge = CommonScene::Add_OR_GetComponent<SkillGauge>(ball_list);
    _skill_gauge->Startup(std::move(on_full_balls_changed));
    // At 0.4 the gauge moves 40 points an update, against 10 at its default rate.
    _skill_gauge->SetSpeedRate(0.4f);
  }
  SceneObject* position = gameObject()->Find("SkillPanel/player/position");
  for (size_t i = 0; i < _pos_obj_map.size(); ++i) {
    _pos_obj_map[i] = position ? position->Find(kPositionMarks[i]) : nullptr;
    if (_pos_obj_map[i]) _pos_obj_map[i]->SetActive(false);
  }
  _title_wnd_1p = gameObject()->Find("SkillPanel/back/1P_back");
  _title_wnd_2p = gameObject()->Find("SkillPanel/back/2P_back");
}

void SkillUI::SetSkill(Chara* chara, const SkillDataActive* skill, int32_t start_sp_point) {
  if (!chara || !skill) return;
  _use_chara = chara;
  _use_skill = skill;
  _start_sp_point = start_sp_point;
  const bool is_home = !chara->IsEnemy();
  if (_skill_gauge) {
    _skill_gauge->SetActive(is_home);
    // Forcing the value leaves nothing for the gauge's Update to do, so the redraw is asked for by
    // hand on the next line.
    _skill_gauge->SetVal_force(start_sp_point);
    _skill_gauge->UpdateGauge();
  }
  SceneObject* player = gameObject()->Find("SkillPanel/player");
  SetLabel(player, "text_skillName", skill->_skill_name);
  SetLabel(player, "text_name", chara->GetName());
  SetPosition(chara->GetPositionCategory());

  SceneObject* work = gameObject()->Find("SkillPanel/BallList/work");
  if (work) {
    // The loop walks a copy of the child list, because destroying a child can change the live list
    // under it.
    for (SceneObject* child : std::vector<SceneObject*>(work->children())) {
      engine::DestroyImmediate(child);
    }
  }
  if (_title_wnd_1p) _title_wnd_1p->SetActive(is_home);
  if (_title_wnd_2p) _title_wnd_2p->SetActive(!is_home);
  SceneObject* templ = gameObject()->Find("SkillPanel/BallList/skillBall_OnEffect");
  // Texts, mark and title back are already set here, so a missing template costs only the balls.
  if (!work || !templ) return;
  const engine::Vec3 at = templ->localPosition();
  for (int32_t i = 0; i < skill->GetSkillCost() && i < COST_BALL_MAX; ++i) {
    SceneObject* ball = engine::Instantiate(templ, work);
    // The row starts at x 0, not at the template's x: a cost of 3 puts balls at 0, -0.49 and
    // -0.98, with height and depth from the template.
    ball->SetLocalPosition({kCostBallStep * static_cast<float>(i), at.y, at.z});
    ball->SetActive(true);
  }
}

void SkillUI::ApplyUseSkillVal() {
  if (_use_skill && _skill_gauge) {
    // Counts from the SP stored by SetSkill, not from the value shown, so a second call sets the
    // same target again. From 450 with a cost of 200 the target is 250, five updates away at 40
    // each.
    _skill_gauge->SetVal(_start_sp_point - _use_skill->GetLeagueSPCost());
  }
}

void SkillUI::SetNowSkillVal(int32_t val, bool is_force) {
  if (!_skill_gauge) return;
  if (is_force) {
    _skill_gauge->SetVal_force(val);
  } else {
    _skill_gauge->SetVal(val);
  }
}

void SkillUI::SetPosition(POSITION_CATEGORY category) {
  for (SceneObject* mark : _pos_obj_map) {
    if (mark) mark->SetActive(false);
  }
  const auto index = static_cast<size_t>(category);
  // A category outside the table shows no mark; a negative one turns into a huge index in the cast
  // and fails the same test.
  if (index < _pos_obj_map.size() && _pos_obj_map[index]) _pos_obj_map[index]->SetActive(true);
}

void SkillUI::SetActive(bool active) {
  gameObject()->SetActive(active);
}

PITCH_REGISTER_COMPONENT(SkillUI)

}  // namespace LeagueGame2
