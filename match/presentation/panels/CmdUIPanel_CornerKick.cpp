// The corner-kick panel's commands and buttons.

#include "match/presentation/panels/CmdUIPanel_CornerKick.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {

// Fills the corner kicker's panel with a gauge, a pass-skill button and a pass over the pass map.
// When the pass button is not offered, a do-nothing button opens the same map, and a receiver
// picked there selects a do-nothing node instead of a pass. Buttons refer to select nodes by
// string id, so both sides must form the same id. The receiver list is a member because the button
// callbacks read it after onStart has returned.
void CmdUIPanel_CornerKick::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  _main_obj = FindSideObj("CornerKick");
}

void CmdUIPanel_CornerKick::onStart() {
  Chara& kicker = *_target_chara;
  const int32_t cost = kicker.GetCalcUseStamina(Def::STAMINA_CORNER_KICK);
  if (engine::SceneObject* main = _main_obj.get()) {
    main->SetActive(true);
    CommonScene::SetActive_OneChild(main, false);
  }
  BindGauge("UserPlayerInfo 2", &kicker);
  _pass_chara_list = kicker.GetCornerKickPassList(false);
  using K = SkillDataActive::SKILL_TYPE;
  OfferSkillButton({K::PASS}, _pass_chara_list, true);
  if (OfferButton("ActionButton_pass", cost, [this, &kicker] {
        CmdUIPanel_Pass::Open(_cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_Pass>(), kicker,
                              _pass_chara_list, false);
      })) {
    // The final true marks a corner kick, which makes each of these passes high whatever the
    // distance.
    CmdUIPanel_Pass::AddSelectNodePassChara(*_cmd_mgr, kicker, _pass_chara_list, false, cost, true);
    return;
  }
  if (_pass_chara_list.empty()) return;
  OfferDoNothing("ActionButton_nothing_pass", [this, &kicker] {
    // Only receivers with a "Do Nothing" node may be picked, or the input would never end.
    std::vector<Chara*> receivers;
    for (Chara* r : kicker.GetPassList(0, true, true))
      if (std::find(_pass_chara_list.begin(), _pass_chara_list.end(), r) != _pass_chara_list.end())
        receivers.push_back(r);
    CmdUIPanel_Pass::Open(_cmd_mgr->GetFindPanel_AndPreStart<CmdUIPanel_Pass>(), kicker,
                          std::move(receivers), false, [this](Chara& receiver) {
                            Choose("cant_move_pass_" + std::to_string(receiver.GetLgManId()));
                          });
  });
  for (Chara* r : _pass_chara_list) {
    // Receiver id 7 gives "cant_move_pass_7", the same string the callback above builds.
    _cmd_mgr->AddSelectNode(std::make_unique<CmdNode_CantMovePass>(
        "cant_move_pass_" + std::to_string(r->GetLgManId()), "Do Nothing", -1, r));
  }
  SetEnable(true);
}

}  // namespace LeagueGame2
