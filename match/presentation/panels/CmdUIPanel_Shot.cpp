// The shoot-select and keeper panels' commands and buttons.

#include "match/presentation/panels/CmdUIPanel_Shot.h"

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

// Offers the replies to a ball in flight: a receiver may trap it or shoot directly, and a keeper
// may catch or punch it. Both onStart methods show their panel with its children hidden, bind the
// gauge, and pair each button with a select node of the same id. The receiver always gets a trap
// node, real or do-nothing, so there is something to choose even out of shooting range. The keeper
// gets a do-nothing node only when nothing else was offered.
void CmdUIPanel_ShootSelect::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  _main_obj = FindSideObj("PassedAction");
}

void CmdUIPanel_ShootSelect::onStart() {
  Chara& receiver = *_target_chara;
  const int32_t stamina = receiver.GetStamina();
  const int32_t shoot_cost = receiver.GetCalcUseStamina(Def::STAMINA_SHOOT);
  const int32_t trap_cost = receiver.GetCalcUseStamina(Def::STAMINA_DRIBBLE);
  engine::SceneObject* main = _main_obj.get();
  if (main != nullptr) {
    main->SetActive(true);
    CommonScene::SetActive_OneChild(main, false);
  }
  BindGauge("UserPlayerInfo 2", &receiver);
  // The trap buttons carry no press sound of their own.
  const bool can_trap = stamina >= trap_cost;
  // Button and id are switched by the same test, so the press always names the node added below.
  // At stamina equal to the cost the trap is still allowed.
  const char* trap_name = can_trap ? "ActionButton_dribble" : "ActionButton_nothing_dribble";
  const std::string trap_id = can_trap ? "shoot_select_none" : "cant_move_shoot_select_none";
  if (can_trap) {
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_Trap>(trap_id, "Dribble", trap_cost));
  } else {
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_CantMove>(trap_id, "Dribble", -1));
  }
  if (engine::SceneObject* trap = CommonScene::GetFindGameObj_formPath(main, trap_name)) {
    CmdUIUtil::SetBtnStamina(trap, can_trap ? trap_cost : 0, !can_trap);
    // The callback copies trap_id, a local that no longer exists when the button is pressed.
    CommonScene::Add_OR_GetComponent<ButtonAction>(trap)->SetActionFunction(
        [this, trap_id] { ChooseAndHide(trap_id); });
    // Needed because all children were hidden above, and this button is set up by hand without
    // OfferButton.
    trap->SetActive(true);
  }
  using K = SkillDataActive::SKILL_TYPE;
  OfferSkillButton({K::DIRECT_SHOOT}, receiver.GetPassList(0, true, true), false);
  // Out of range the panel ends with the trap and any skill; the do-nothing shot appears only in
  // range with too little stamina.
  if (!receiver.IsShootRange(false, 1.0f)) return;
  if (stamina < shoot_cost) {
    OfferDoNothing("ActionButton_nothing_shoot",
                   [this] { ChooseAndHide("cant_move_direct_shoot"); });
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_CantMoveShoot>("cant_move_direct_shoot", "Do Nothing", -1, true));
    return;
  }
  OfferButton("ActionButton_shoot", shoot_cost, [this] { ChooseAndHide("direct_shoot"); });
  // The final true sets this node apart from the ball holder's own shot, which passes false.
  _cmd_mgr->AddSelectNode(
      std::make_unique<CmdNode_Shoot>("direct_shoot", "D Shoot", shoot_cost, true));
}

void CmdUIPanel_Keeper::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  _main_obj = FindSideObj("Keeper");
}

void CmdUIPanel_Keeper::onStart() {
  Chara& keeper = *_target_chara;
  if (engine::SceneObject* main = _main_obj.get()) {
    main->SetActive(true);
    CommonScene::SetActive_OneChild(main, false);
  }
  const int32_t punch_cost = keeper.GetCalcUseStamina(Def::STAMINA_PUNCHING);
  const int32_t catch_cost = keeper.GetCalcUseStamina(Def::STAMINA_CATCH);
  BindGauge("CenterPlayerInfo", &keeper);
  using K = SkillDataActive::SKILL_TYPE;
  // A skill button counts as an offer here, so a keeper who has one gets no do-nothing button even
  // if both catch and punch fail.
  bool offered = OfferSkillButton({K::KEEPER_CATCH, K::KEEPER_PUNCHING}, {}, false);
  if (OfferButton("ActionButton_catch", catch_cost, [this] { ChooseAndHide("keeper_catch"); })) {
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_KeeperCatch>("keeper_catch", "Catch", catch_cost));
    offered = true;
  }
  // Punching leaves the flag alone, since its only remaining use is in the else branch, which is
  // skipped once punching was offered.
  if (OfferButton("ActionButton_punching", punch_cost,
                  [this] { ChooseAndHide("keeper_punching"); })) {
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_KeeperPunching>("keeper_punching", "Punch Save", punch_cost));
  } else if (!offered) {
    OfferDoNothing("ActionButton_nothing", [this] { Choose("cant_move"); });
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_CantMove>("cant_move", "Do Nothing", -1));
    SetEnable(true);
  }
}

}  // namespace LeagueGame2
