// The skill list, the skill nodes of every opener and the skill button they share.

#include "match/presentation/panels/CmdUIPanel_Skill.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

// Turns the player's active skills into selectable command nodes and, on request, into a list of
// buttons that pick one of those nodes. OfferSkillButton comes first: it adds the nodes and wires
// the opener's button, whose press hands the kinds and receivers to the skill panel and starts it.
// A press in the list then only chooses a node by its id, at once for an ordinary skill, or after
// a receiver is picked on the map for a pass skill. The id is the only link between node and
// button, so both sides must build it the same way.
std::vector<const SkillDataActive*> CmdUIPanel_Skill::GetSkillList_fromTypeAry(
    const Chara& chara, const std::vector<SKILL_TYPE>& types) {
  std::vector<const SkillDataActive*> list;
  for (const SkillDataActive* skill : chara.GetActiveTypeSkillList()) {
    if (std::any_of(types.begin(), types.end(),
                    [skill](SKILL_TYPE t) { return skill->IsSkillType(t); }))
      list.push_back(skill);
  }
  return list;
}

bool CmdUIPanel_Skill::IsListed(Chara& chara, const SkillDataActive& skill) {
  return chara.IsUseSkill_Ok2(skill) && (!skill.IsSkill_Shoot() || chara.IsShootRange(false, 1.0f));
}

// Skill 12 for a receiver whose GetLgManId() is 7 gives "skill_pass_12_7", or
// "skill_passandgo_12_7" for a pass-and-go. AddSelectNodeSkill registers the node under this id
// and OnSkill chooses by it, so the format may change only here, for both at once.
std::string CmdUIPanel_Skill::tmp_CreateSkillPassNodeId(const Chara& pass_chara,
                                                        const SkillDataActive& skill) {
  return std::string(skill.IsSkill_PassAndGo() ? "skill_passandgo_" : "skill_pass_") +
         std::to_string(skill._skill_id) + "_" + std::to_string(pass_chara.GetLgManId());
}

void CmdUIPanel_Skill::AddSelectNodeSkill(CmdUIMgr& cmd_mgr, Chara& target_chara,
                                          const std::vector<Chara*>& pass_chara_list,
                                          const std::vector<SKILL_TYPE>& skill_type_ary,
                                          bool is_corner_kick) {
  for (const SkillDataActive* skill : GetSkillList_fromTypeAry(target_chara, skill_type_ary)) {
    if (!target_chara.IsUseSkill_Ok2(*skill)) continue;
    const int32_t cost = target_chara.GetCalcUseSkillStamina(*skill);
    if (skill->IsSkill_Pass()) {
      // A pass needs a receiver, so the skill gets a node for each one; with an empty receiver
      // list it gets none.
      for (Chara* r : pass_chara_list) {
        cmd_mgr.AddSelectNode(std::make_unique<CmdNode_Skill_Pass>(
            tmp_CreateSkillPassNodeId(*r, *skill), skill->GetSkillName(), cost, &target_chara,
            *skill, r, is_corner_kick));
      }
      continue;
    }
    if ((skill->IsSkill_Shoot() || skill->IsSkill_DirectShoot()) &&
        !target_chara.IsShootRange(false, 1.0f))
      continue;
    cmd_mgr.AddSelectNode(
        std::make_unique<CmdNode_Skill>("skill_" + std::to_string(skill->_skill_id),
                                        skill->GetSkillName(), cost, &target_chara, *skill));
  }
}

// The names are those of child objects in the button template. SkillNode::Startup takes the empty
// result as "switch no icon on".
std::string CmdUIPanel_Skill::SkillTypeIconName(int32_t skill_type) {
  switch (static_cast<SKILL_TYPE>(skill_type)) {
    case SKILL_TYPE::SHOOT:
      return "701";
    case SKILL_TYPE::DIRECT_SHOOT:
      return "704";
    case SKILL_TYPE::PASS:
      return "707";
    case SKILL_TYPE::DRIBBLE:
      return "708";
    case SKILL_TYPE::KEEPER_CATCH:
      return "709";
    case SKILL_TYPE::PASS_CUT:
      return "710";
    case SKILL_TYPE::TACKLE:
      return "711";
    case SKILL_TYPE::SLIDING:
      return "712";
    case SKILL_TYPE::KEEPER_PUNCHING:
      return "715";
    case SKILL_TYPE::PASS_AND_GO:
      return "717";
    default:
      return "";
  }
}

void CmdUIPanel_Skill::SkillNode::Startup(const Chara& use_chara, const SkillDataActive& skill) {
  engine::SceneObject* self = gameObject();
  if (engine::SceneObject* types = CommonScene::GetFindGameObj_formPath(self, "SkillType")) {
    // The icons are cleared before one is switched on, so that a kind without an icon does not
    // show the one the template had active.
    CommonScene::SetActive_OneChild(types, false);
    const std::string icon = SkillTypeIconName(skill.GetSkillType());
    if (!icon.empty()) CommonScene::SetActive_fromObjPath(types, icon, true);
  }
  CommonScene::SetFindTextVal(self, "_dytext_skillName", skill.GetSkillName());
  CommonScene::SetFindTextVal(self, "_dytext_stamina",
                              std::to_string(use_chara.GetCalcUseSkillStamina(skill)));
  CommonScene::SetFindTextVal(self, "_dytext_explain", skill.GetSkillText());
}

void CmdUIPanel_Skill::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  // onStart looks up its parts below this object, so it has to be set before the panel is started.
  _main_obj = CommonScene::GetFindGameObj_formPath(league->GetActionSelectUI(), "SkillSelect");
  SetEnable(true);
}

void CmdUIPanel_Skill::onStart() {
  Chara& player = *_target_chara;
  SetEnable(true);
  engine::SceneObject* main = _main_obj.get();
  if (engine::SceneObject* back = CommonScene::GetFindGameObj_formPath(main, "btn_back")) {
    CreateButtonAction(back, "se_0001")->SetActionFunction([this] { MovePrevPanel(); });
    back->SetActive(true);
  }
  // Both player boxes are hidden first because the side in use depends on the direction of attack,
  // which may differ from the panel's last start.
  ShowChild("CenterPlayerInfo_left", false);
  ShowChild("CenterPlayerInfo_right", false);
  BindGauge(_league->IsAtkRight() ? "CenterPlayerInfo_left" : "CenterPlayerInfo_right", &player);
  // This button serves only as the template for the copies below; it stays hidden itself and each
  // copy is switched on separately.
  ShowChild("SkillButton", false);
  engine::SceneObject* work = CommonScene::GetFindGameObj_formPath(main, "work");
  // Drops the buttons of the previous start, which would otherwise stay under the new ones at the
  // same places.
  CommonScene::DeleteChildAll(work);
  engine::SceneObject* templ = CommonScene::GetFindGameObj_formPath(main, "SkillButton");
  if (work == nullptr || templ == nullptr) return;
  // Counts the buttons made, not the skills looked at, so a skill that is not listed leaves no
  // gap: if the second of three skills is skipped, the third takes place 1.
  size_t k = 0;
  for (const SkillDataActive* skill : GetSkillList_fromTypeAry(player, _skill_type_ary)) {
    if (!IsListed(player, *skill)) continue;
    // Six places on the panel: the first six listed skills are shown.
    if (k >= BUTTON_POS.size()) break;
    engine::SceneObject* button = engine::Instantiate(templ, work);
    button->SetName("SkillButton_" + std::to_string(k));
    CommonScene::Add_OR_GetComponent<SkillNode>(button)->Startup(player, *skill);
    // The action keeps the skill's address, not a copy, so the skill object must outlive the
    // button.
    CreateButtonAction(button, "se_0001")->SetActionFunction([this, skill] { OnSkill(*skill); });
    button->SetActive(true);
    button->SetLocalPosition(engine::Vec3{BUTTON_POS[k].x, BUTTON_POS[k].y, 0.0f});
    ++k;
  }
}

void CmdUIPanel_Skill::OnSkill(const SkillDataActive& skill) {
  SetEnable(false);
  if (!skill.IsSkill_Pass()) {
    // The same id AddSelectNodeSkill gave the node of a skill without a receiver; the two
    // expressions have to stay equal.
    Choose("skill_" + std::to_string(skill._skill_id));
    return;
  }
  auto* map = _cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_SkillPass>();
  if (map == nullptr) return;
  // The map only reports the receiver; the node is chosen here, from receiver and skill together.
  // The skill is held by reference until then and must stay alive while the map is open.
  map->SetStartParam_SelectCallBack(
      [this, &skill](Chara& receiver) { Choose(tmp_CreateSkillPassNodeId(receiver, skill)); });
  // Going back from the map only enables this panel again. It is not restarted, so the buttons
  // already made are used as they are.
  map->SetStartParam_BackBtnCallBack([this] { SetEnable(true); });
  CmdUIPanel_Pass::Open(map, *_target_chara, _pass_chara_list, false);
}

// Works in two stages: the nodes are added right away, while the skill panel is opened only when
// the button is pressed. The result tells the caller whether the kinds are usable now.
bool CmdUIPanel::OfferSkillButton(const std::vector<SkillDataActive::SKILL_TYPE>& types,
                                  const std::vector<Chara*>& receivers, bool is_corner_kick) {
  Chara& player = *_target_chara;
  engine::SceneObject* button =
      CommonScene::GetFindGameObj_formPath(_main_obj.get(), "ActionButton_sp");
  std::vector<int32_t> kinds;
  for (SkillDataActive::SKILL_TYPE t : types) kinds.push_back(static_cast<int32_t>(t));
  const bool usable = player.IsUseSkill_Ok(kinds);
  if (usable)
    CmdUIPanel_Skill::AddSelectNodeSkill(*_cmd_mgr, player, receivers, types, is_corner_kick);
  // A panel without this button still gets its nodes and the right answer; only the way into the
  // list is left out.
  if (button == nullptr) return usable;
  ButtonAction* action = CreateButtonAction(button, "se_0001");
  if (usable) {
    // Kinds and receivers are captured by value because the press comes after this call has
    // returned, when the caller's lists may be gone.
    action->SetActionFunction([this, types, receivers] {
      SetEnable(false);
      auto* skill_panel = _cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_Skill>();
      if (skill_panel == nullptr) return;
      skill_panel->SetPrevPanel(this);
      // The kinds must be set before Start, since onStart builds the list from them.
      skill_panel->SetStartParam_TypeFillter(types);
      const bool has_pass =
          std::any_of(types.begin(), types.end(), [](SkillDataActive::SKILL_TYPE t) {
            return t == SkillDataActive::SKILL_TYPE::PASS ||
                   t == SkillDataActive::SKILL_TYPE::PASS_AND_GO;
          });
      // OnSkill reads the receivers only for a pass skill, so they are handed over only when the
      // kinds include a pass.
      if (has_pass) skill_panel->SetStartParam_PassCharaList(receivers);
      skill_panel->Start(*_target_chara);
    });
  }
  // An unusable offer sets no new action and hides the button.
  button->SetActive(usable);
  return usable;
}

}  // namespace LeagueGame2
