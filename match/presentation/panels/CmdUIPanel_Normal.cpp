// The ball holder's panel: which commands it offers and what each button does.

#include "match/presentation/panels/CmdUIPanel_Normal.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {

// Turns the ball holder's stamina, shooting range and receivers into buttons and the select nodes
// they choose. onStart clears the panel, stores the receivers, then runs the dribble, shoot and
// pass steps; the dribble step leaves a flag that onStart reads at the end. Where stamina falls
// short for a shot or a pass, a do-nothing button with its own node stands in. A keeper takes the
// same path but gets no dribble and no pass-and-go.
void CmdUIPanel_Normal::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  _main_obj = FindSideObj("DrribleAction");
}

// The children are hidden before anything is offered, since hiding them later would also take away
// the buttons just shown. The receivers must be stored before AddPasses, which reads them at once
// and again from its callbacks.
void CmdUIPanel_Normal::onStart() {
  Chara& holder = *_target_chara;
  if (engine::SceneObject* obj = _main_obj.get()) {
    obj->SetActive(true);
    CommonScene::SetActive_OneChild(obj, false);
  }
  BindGauge("CenterPlayerInfo", &holder);
  _pass_chara_list = holder.GetPassList(0, true, true);
  const bool is_keeper = holder.IsKeeper();
  AddDribbles(is_keeper);
  using K = SkillDataActive::SKILL_TYPE;
  OfferSkillButton(is_keeper ? std::vector<K>{K::PASS, K::SHOOT}
                             : std::vector<K>{K::SHOOT, K::PASS, K::PASS_AND_GO},
                   holder.GetPassList(0, true, true), false);
  AddShoot();
  AddPasses(is_keeper);
  // A keeper never dribbles, nor does nothing: one with nothing to do gets no command and the
  // input event ends his turn without one.
  if (!_is_dribble && !is_keeper) {
    OfferDoNothing("ActionButton_nothing_dribble", [this] { Choose("cant_move_dribble"); });
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_CantMove>("cant_move_dribble", "Do Nothing", -1));
  }
}

// The three directions share one cost and differ in button, id and move type. For a keeper the
// buttons are offered and then hidden again, and no node is added.
void CmdUIPanel_Normal::AddDribbles(bool is_keeper) {
  const int32_t cost = _target_chara->GetCalcUseStamina(Def::STAMINA_DRIBBLE);
  struct Dribble {
    const char* button;
    const char* id;
    CmdNode::MOVE_TYPE move;
  };
  static constexpr Dribble kDribbles[] = {
      {"ActionButton_dribble_up", "dribble_up", CmdNode::UP},
      {"ActionButton_dribble_center", "dribble_center", CmdNode::CENTER},
      {"ActionButton_dribble_down", "dribble_down", CmdNode::DOWN},
  };
  // Cleared at each start, or an offer from an earlier start would keep the do-nothing button
  // away.
  _is_dribble = false;
  for (const Dribble& d : kDribbles) {
    // The callback holds its own copy of the id, as this local is gone by the time of the press.
    const std::string id = d.id;
    const bool shown = OfferButton(d.button, cost, [this, id] { ChooseAndHide(id); });
    _is_dribble = _is_dribble || shown;
    if (is_keeper) ShowChild(d.button, false);
    if (shown && !is_keeper)
      _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_DribbleMove>(id, "", cost, d.move));
  }
}

void CmdUIPanel_Normal::AddShoot() {
  Chara& holder = *_target_chara;
  if (!holder.IsShootRange(false, 1.0f)) return;
  const int32_t cost = holder.GetCalcUseStamina(Def::STAMINA_SHOOT);
  if (holder.GetStamina() < cost) {
    OfferDoNothing("ActionButton_nothing_shoot", [this] { ChooseAndHide("cant_move_shoot"); });
    _cmd_mgr->AddSelectNode(
        std::make_unique<CmdNode_CantMoveShoot>("cant_move_shoot", "Do Nothing", -1, false));
    return;
  }
  OfferButton("ActionButton_shoot", cost, [this] { ChooseAndHide("shoot"); });
  _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_Shoot>("shoot", "Shoot", cost, false));
}

// With receivers and enough stamina, the pass gets one node per receiver. With receivers but too
// little stamina, a do-nothing pass replaces it. Without receivers neither is available.
void CmdUIPanel_Normal::AddPasses(bool is_keeper) {
  Chara& holder = *_target_chara;
  const int32_t stamina = holder.GetStamina();
  const int32_t pass_cost = holder.GetCalcUseStamina(Def::STAMINA_PASS);
  const int32_t go_cost = holder.GetCalcUseStamina(Def::STAMINA_PASS_AND_GO);
  const bool no_pass = _pass_chara_list.empty() || stamina < pass_cost;
  OfferButton("ActionButton_pass", pass_cost, [this, &holder] {
    CmdUIPanel_Pass::Open(_cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_Pass>(), holder,
                          _pass_chara_list, false);
  });
  // OfferButton is not told about an empty receiver list, so the button is hidden here afterwards.
  if (no_pass) {
    ShowChild("ActionButton_pass", false);
  } else {
    CmdUIPanel_Pass::AddSelectNodePassChara(*_cmd_mgr, holder, _pass_chara_list, false, pass_cost,
                                            false);
  }
  if (stamina < pass_cost && !_pass_chara_list.empty()) {
    // The map opens as for a real pass, but the extra callback turns the press into a do-nothing
    // choice: receiver id 7 gives "cant_move_pass_7", which the loop below adds as a node.
    OfferDoNothing("ActionButton_nothing_pass", [this, &holder] {
      CmdUIPanel_Pass::Open(_cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_Pass>(), holder,
                            holder.GetPassList(0, true, true), false, [this](Chara& receiver) {
                              Choose("cant_move_pass_" + std::to_string(receiver.GetLgManId()));
                            });
    });
    for (Chara* r : _pass_chara_list) {
      _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_CantMovePass>(
          "cant_move_pass_" + std::to_string(r->GetLgManId()), "Do Nothing", -1, r));
    }
  }
  // OfferButton stands first in the condition and so runs in every case. The button may therefore
  // be showing when a later test fails, which is why it is hidden again below.
  const bool go_shown =
      OfferButton("ActionButton_pass_and_go", go_cost,
                  [this, &holder] {
                    CmdUIPanel_Pass::Open(
                        _cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_PassAndGo>(), holder,
                        _pass_chara_list, true);
                  }) &&
      !no_pass && !is_keeper;
  if (!go_shown) ShowChild("ActionButton_pass_and_go", false);
  if (go_shown)
    CmdUIPanel_Pass::AddSelectNodePassChara(*_cmd_mgr, holder, _pass_chara_list, true, go_cost,
                                            false);
}

}  // namespace LeagueGame2
