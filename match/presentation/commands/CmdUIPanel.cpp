// The panel base and the button set-up the button panels share.

#include "match/presentation/commands/CmdUIPanel.h"

#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/gauge/CharaGauge2.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

namespace CmdUIUtil {

// Shows a command panel, equips its buttons and passes the player's choice to the manager. Startup
// must come first, since Start, FindSideObj and the choice helpers use _league or _cmd_mgr without
// a null check. Start sets _target_chara before onStart, because OfferButton reads that player's
// stamina. The button helpers look up children by path under _main_obj and pass over missing ones.
// Choose hands an id to the manager, which looks it up among the nodes offered to it.
void SetBtnStamina(engine::SceneObject* button, int32_t stamina, bool is_force_visible) {
  engine::SceneObject* number = CommonScene::GetFindGameObj_formPath(button, "stamina");
  if (number == nullptr) return;
  NumericObj* num = CommonScene::Add_OR_GetComponent<NumericObj>(number);
  num->Startup();
  num->SetNum(stamina);
  number->SetActive(is_force_visible || stamina > 0);
}

}  // namespace CmdUIUtil

void CmdUIPanel::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  _league = league;
  _cmd_mgr = cmd_mgr;
}

// onStart runs before the panel is enabled, so the buttons are set up before they show.
void CmdUIPanel::Start(Chara& player) {
  _target_chara = &player;
  onStart();
  SetEnable(true);
  _cmd_mgr->SetActivePanel(this);
}

void CmdUIPanel::SetEnable(bool enable) {
  if (engine::SceneObject* obj = _main_obj.get()) obj->SetActive(enable);
}

bool CmdUIPanel::IsEnable() const {
  const engine::SceneObject* obj = _main_obj.get();
  return obj != nullptr && obj->activeSelf();
}

// With no previous panel this one is only hidden, and the manager's active panel does not change.
void CmdUIPanel::MovePrevPanel() {
  SetEnable(false);
  if (_prev_panel == nullptr) return;
  _prev_panel->SetEnable(true);
  _cmd_mgr->SetActivePanel(_prev_panel);
}

ButtonAction* CmdUIPanel::GetFindButtonAction(std::string_view path) const {
  engine::SceneObject* obj = CommonScene::GetFindGameObj_formPath(_main_obj.get(), path);
  return obj != nullptr ? obj->GetComponent<ButtonAction>() : nullptr;
}

engine::SceneObject* CmdUIPanel::FindSideObj(std::string_view name) const {
  engine::SceneObject* root = _league->GetActionSelectUI();
  if (root == nullptr) return nullptr;
  // The panel goes on the half opposite the attack: attacking right, the name "x" becomes
  // "left/x".
  std::string path = _league->IsAtkRight() ? "left/" : "right/";
  path += name;
  return CommonScene::GetFindGameObj_formPath(root, path);
}

engine::SceneObject* CmdUIPanel::SetupButton(std::string_view name, int32_t cost) const {
  engine::SceneObject* button = CommonScene::GetFindGameObj_formPath(_main_obj.get(), name);
  if (button == nullptr) return nullptr;
  CreateButtonAction(button, "se_0001");
  // Not forced, so a cost of 0 leaves the number hidden.
  CmdUIUtil::SetBtnStamina(button, cost, false);
  return button;
}

bool CmdUIPanel::OfferButton(std::string_view name, int32_t cost,
                             std::function<void()> handler) const {
  engine::SceneObject* button = SetupButton(name, cost);
  // The exact amount is enough: stamina 30 pays a cost of 30, while 29 does not.
  const bool can_pay = _target_chara->GetStamina() >= cost;
  // The answer concerns stamina alone, so a missing button does not make a payable command count
  // as refused.
  if (button == nullptr) return can_pay;
  // Relies on SetupButton having put the ButtonAction on the button.
  if (can_pay) button->GetComponent<ButtonAction>()->SetActionFunction(std::move(handler));
  button->SetActive(can_pay);
  return can_pay;
}

void CmdUIPanel::OfferDoNothing(std::string_view name, std::function<void()> handler) const {
  engine::SceneObject* button = CommonScene::GetFindGameObj_formPath(_main_obj.get(), name);
  if (button == nullptr) return;
  CreateButtonAction(button, "se_0001")->SetActionFunction(std::move(handler));
  // Forced, because a cost of 0 would otherwise hide the number.
  CmdUIUtil::SetBtnStamina(button, 0, true);
  button->SetActive(true);
}

void CmdUIPanel::ShowChild(std::string_view name, bool show) const {
  CommonScene::SetActive_fromObjPath(_main_obj.get(), name, show);
}

void CmdUIPanel::BindGauge(std::string_view name, const Chara* chara) const {
  engine::SceneObject* obj = CommonScene::GetFindGameObj_formPath(_main_obj.get(), name);
  if (obj == nullptr) return;
  obj->SetActive(true);
  CommonScene::Add_OR_GetComponent<CharaGauge2>(obj)->Startup(chara);
}

// An id that matches no offered node sets the result to null, replacing any earlier choice.
void CmdUIPanel::Choose(const std::string& id) const {
  _cmd_mgr->SetResultNode_forNodeId(id);
}

void CmdUIPanel::ChooseAndHide(const std::string& id) {
  Choose(id);
  SetEnable(false);
}

}  // namespace LeagueGame2
