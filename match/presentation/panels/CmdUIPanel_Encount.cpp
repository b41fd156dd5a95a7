// The encounter panels' commands and buttons.

#include "match/presentation/panels/CmdUIPanel_Encount.h"

#include <array>
#include <span>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {
namespace {

// Builds the choices for an encounter, one panel for the attacker and one for a defender. Both
// take the list of defenders as a start parameter, which has to be set before the start because
// onStart loops over it to fill the gauges. Each onStart shows its panel with the children hidden,
// binds the gauges, then offers buttons and adds the nodes that the button callbacks choose by id.
// If the basic commands are not offered, a do-nothing node takes their place.
void ShowMainHideChildren(engine::SceneObject* obj) {
  if (obj == nullptr) return;
  obj->SetActive(true);
  CommonScene::SetActive_OneChild(obj, false);
}

}  // namespace

// The subclass constructor fixed the object's name, so both panels share this lookup. Only the
// pointer to the name is stored, so the text must outlive the panel, as the string literals passed
// in do.
void CmdUIPanel_Encount::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  _main_obj = FindSideObj(_side_obj_name);
}

// The callbacks capture the attacker by reference, which refers to the Chara itself and not to the
// local name, so it holds after this method returns for as long as the Chara lives. The receiver
// list is read from the member at the time of the press.
void CmdUIPanel_Offence::onStart() {
  Chara& attacker = *_target_chara;
  const int32_t stamina = attacker.GetStamina();
  const int32_t thru_cost = attacker.GetCalcUseStamina(Def::STAMINA_DRIBBLE_BTL);
  const int32_t pass_cost = attacker.GetCalcUseStamina(Def::STAMINA_PASS);
  const int32_t go_cost = attacker.GetCalcUseStamina(Def::STAMINA_PASS_AND_GO);
  ShowMainHideChildren(_main_obj.get());
  BindGauge("UserPlayerInfo 2", &attacker);
  // The slots are numbered from 1, so the defender at index 0 goes to "EnemyInfo1".
  for (size_t i = 0; i < _defence_chara_list.size(); ++i)
    BindGauge("EnemyInfo" + std::to_string(i + 1), _defence_chara_list[i]);
  _pass_chara_list = attacker.GetPassList(0, true, true);
  using K = SkillDataActive::SKILL_TYPE;
  OfferSkillButton({K::DRIBBLE, K::PASS, K::PASS_AND_GO}, attacker.GetPassList(0, true, true),
                   false);
  bool offered = false;
  // Button and node go together: the node is added only when the button was offered, and its id
  // must equal the string the callback chooses.
  if (OfferButton("ActionButton_dribble", thru_cost, [this] { ChooseAndHide("dribble_btl"); })) {
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_Dribble>("dribble_btl", "Dribble Thru", thru_cost));
    offered = true;
  }
  if (OfferButton("ActionButton_pass", pass_cost, [this, &attacker] {
        CmdUIPanel_Pass::Open(_cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_Pass>(), attacker,
                              _pass_chara_list, false);
      })) {
    CmdUIPanel_Pass::AddSelectNodePassChara(*_cmd_mgr, attacker, _pass_chara_list, false, pass_cost,
                                            false);
    offered = true;
  }
  // Pass-and-go also demands the plain pass cost and at least one receiver. With stamina 20 and a
  // pass cost of 30 the condition stops early and OfferButton is not called, so the else branch
  // hides the button itself.
  const bool go =
      stamina >= pass_cost && !_pass_chara_list.empty() &&
      OfferButton("ActionButton_pass_and_go", go_cost, [this, &attacker] {
        CmdUIPanel_Pass::Open(_cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_PassAndGo>(), attacker,
                              _pass_chara_list, true);
      });
  if (go) {
    CmdUIPanel_Pass::AddSelectNodePassChara(*_cmd_mgr, attacker, _pass_chara_list, true, go_cost,
                                            false);
  } else {
    ShowChild("ActionButton_pass_and_go", false);
  }
  if (!offered) {
    OfferDoNothing("ActionButton_nothing_dribble", [this] { Choose("cant_move"); });
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_CantMove>("cant_move", "Do Nothing", -1));
    SetEnable(true);
  }
}

// The icon is switched on even for a defender without a command. Its pictures are hidden before
// the command is looked at, so one shown for an earlier choice does not remain.
void CmdUIPanel_Defence::SetSelectedAction(int index, const Chara& defender) const {
  engine::SceneObject* icon = CommonScene::GetFindGameObj_formPath(
      _main_obj.get(), "PlayerSelectedAction" + std::to_string(index));
  if (icon == nullptr) return;
  icon->SetActive(true);
  engine::SceneObject* selected = CommonScene::GetFindGameObj_formPath(icon, "SelectedAction");
  if (selected == nullptr) return;
  selected->SetActive(true);
  CommonScene::SetActive_OneChild(selected, false);
  const CmdNode* cmd = defender.GetCmdNode();
  if (cmd == nullptr) return;
  static constexpr std::array<CMD_TYPE, 3> kDribble = {CMD_TYPE::DRIBBLE, CMD_TYPE::CANT_MOVE,
                                                       CMD_TYPE::SLIDING};
  static constexpr std::array<CMD_TYPE, 2> kPass = {CMD_TYPE::PASS, CMD_TYPE::PASS_CUT_STANDBY};
  const auto any = [cmd](std::span<const CMD_TYPE> types) {
    for (CMD_TYPE t : types)
      if (cmd->IsCmdType(t)) return true;
    return false;
  };
  // The tests run in order, so a skill command shows "sp" even if it matches another list too. Not
  // moving shares the dribble picture, and a command that matches nothing shows none.
  const char* shown = cmd->IsCmdType(CMD_TYPE::SKILL) ? "sp"
                      : any(kDribble)                 ? "dribble"
                      : any(kPass)                    ? "pass"
                                                      : nullptr;
  if (shown != nullptr) CommonScene::SetActive_fromObjPath(selected, shown, true);
}

void CmdUIPanel_Defence::onStart() {
  Chara& defender = *_target_chara;
  ShowMainHideChildren(_main_obj.get());
  const int32_t sliding_cost = defender.GetCalcUseStamina(Def::STAMINA_SLIDING);
  const int32_t cut_cost = defender.GetCalcUseStamina(Def::STAMINA_PASS_CUT);
  const int32_t wait_cost = defender.GetCalcUseStamina(Def::STAMINA_DEFFENCE_WATI);
  for (size_t i = 0; i < _defence_chara_list.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const std::string slot = "UserPlayerInfo " + std::to_string(index);
    BindGauge(slot, _defence_chara_list[i]);
    // Every defender's gauge is bound, but only the deciding one's is shown: with three defenders
    // and the second deciding, slot 2 is visible and slots 1 and 3 are hidden.
    ShowChild(slot, _defence_chara_list[i] == &defender);
    SetSelectedAction(index, *_defence_chara_list[i]);
  }
  if (_offence_chara != nullptr) BindGauge("EnemyInfo1", _offence_chara);
  using K = SkillDataActive::SKILL_TYPE;
  OfferSkillButton({K::SLIDING, K::PASS_CUT}, {}, false);
  bool offered = false;
  if (OfferButton("ActionButton_dribble", sliding_cost, [this] { ChooseAndHide("sliding"); })) {
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_Sliding>("sliding", "Sliding", sliding_cost));
    offered = true;
  }
  if (OfferButton("ActionButton_pass", cut_cost, [this] { ChooseAndHide("passcut"); })) {
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_PassCutStandby>("passcut", "Intercept", cut_cost));
    offered = true;
  }
  // Wait does not need to set the flag, because the do-nothing branch is its else: that branch
  // runs only when sliding, intercept and wait were all not offered.
  if (OfferButton("ActionButton_wait", wait_cost, [this] { ChooseAndHide("deffence_wait"); })) {
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_DefenceWait>("deffence_wait", "Do Nothing", wait_cost));
  } else if (!offered) {
    OfferDoNothing("ActionButton_nothing_dribble", [this] { Choose("cant_move"); });
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_CantMove>("cant_move", "Do Nothing", -1));
    SetEnable(true);
  }
}

}  // namespace LeagueGame2
