// The battle display, the skill cut-in panel and the SP gauge of the match screen.

#include "match/presentation/view/cutin/MatchCutInHud.h"

#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/hud/BattleUI.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/presentation/hud/SkillUI.h"
#include "match/scene/LeaguePitch.h"

namespace LeagueGame2 {
namespace {

// The screen's part on the object; logged when either is missing.
template <typename T>
T* PartOf(engine::SceneObject* obj, const char* what) {
  // The component is only looked up, never added, so it must already be on the object. The SP
  // gauge differs: its component is added when absent.
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (part == nullptr) engine::LogError(std::string("MatchCutInHud: no ") + what);
  return part;
}

}  // namespace

MatchCutInHud::MatchCutInHud(LeaguePitch& pitch, engine::SceneObject* battle_ui,
                             engine::SceneObject* skill_ui, engine::SceneObject* sp_gauge)
    : _pitch(pitch),
      _battle_ui(PartOf<BattleUI>(battle_ui, "battle display")),
      _skill_ui(PartOf<SkillUI>(skill_ui, "skill cut-in panel")),
      _sp_gauge(sp_gauge ? CommonScene::Add_OR_GetComponent<SkillGauge>(sp_gauge) : nullptr) {
  if (_sp_gauge) {
    // The callback captures `this`, as the skill panel's does below, so neither may be called once
    // this object has moved or gone.
    _sp_gauge->Startup([this] { UpdateSkillPanel(); });
    // The gauge starts from the pitch's current points instead of waiting for the first
    // UpdateFrame.
    _sp_gauge->SetVal_force(UserSPPoint());
  } else {
    engine::LogError("MatchCutInHud: no SP gauge");
  }
  if (_battle_ui) {
    _battle_ui->Startup();
    _battle_ui->SetActive(false);
  }
  if (_skill_ui) {
    _skill_ui->Startup([this] { UpdateSkillPanel(); });
    _skill_ui->SetActive(false);
  }
}

// The points are read again on each call, so nothing has to report a change to the gauge.
void MatchCutInHud::UpdateFrame() {
  if (_sp_gauge) _sp_gauge->SetVal(UserSPPoint());
}

// The points are asked for through the first player of the player side; with no players yet they
// count as 0.
int32_t MatchCutInHud::UserSPPoint() const {
  const std::vector<Chara*>& players = _pitch.GetPlayerAry();
  return players.empty() ? 0 : _pitch.GetSPPoint(*players.front());
}

// The SP gauge and the skill panel both call back to this. It reads the points at that moment and
// hands them to the refresh function; until one is set, nothing happens.
void MatchCutInHud::UpdateSkillPanel() const {
  if (_skill_panel_refresh) _skill_panel_refresh(UserSPPoint());
}

// This and the calls below pass straight on to their display and do nothing when it is missing, so
// a cut-in can make them without checking.
void MatchCutInHud::SetBattleUIActive(bool active) {
  if (_battle_ui) _battle_ui->SetActive(active);
}

void MatchCutInHud::ResetBattleUI() {
  if (_battle_ui) _battle_ui->Reset();
}

void MatchCutInHud::SetBattleUIInfo(const std::string& title) {
  if (_battle_ui) _battle_ui->SetInfo(title);
}

void MatchCutInHud::SetBattleUISide(int32_t side, const Chara* chara) {
  if (!_battle_ui) return;
  // Side 0 is 1P and every other value goes to 2P, with no range check.
  if (side == 0) {
    _battle_ui->Set1P(chara);
  } else {
    _battle_ui->Set2P(chara);
  }
}

void MatchCutInHud::SetBattleUIDamage(int32_t side, int32_t damage) {
  if (_battle_ui) _battle_ui->SetDamage(side, damage);
}

void MatchCutInHud::SetBattleUIApplyDamage(int32_t side) {
  if (_battle_ui) _battle_ui->SetApplyDamage(side);
}

void MatchCutInHud::SetBattleUISuccessPer(int32_t per) {
  if (_battle_ui) _battle_ui->SetSuccessPer(per);
}

void MatchCutInHud::ClearBattleUISuccessPer() {
  if (_battle_ui) _battle_ui->ClearSuccessPer();
}

void MatchCutInHud::SetSkillUIActive(bool active) {
  if (_skill_ui) _skill_ui->SetActive(active);
}

void MatchCutInHud::SetSkillUISkill(Chara* chara, const SkillDataActive* skill, int32_t sp_point) {
  if (_skill_ui) _skill_ui->SetSkill(chara, skill, sp_point);
}

void MatchCutInHud::ApplyUseSkillVal() {
  if (_skill_ui) _skill_ui->ApplyUseSkillVal();
}

// The value comes from the pitch at the time of the call, so a change in points must be made there
// first. Like the constructor, it uses the forced setter, where UpdateFrame uses the plain one.
void MatchCutInHud::ApplyForceSPGauge() {
  if (_sp_gauge) _sp_gauge->SetVal_force(UserSPPoint());
}

}  // namespace LeagueGame2
