// The battle display, the skill cut-in panel and the SP gauge of the match screen.

#include "match/presentation/view/cutin/MatchCutInHud.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "match/presentation/hud/BattleUI.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/presentation/hud/SkillUI.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/LeaguePitch.h"

namespace LeagueGame2 {
namespace {

constexpr int kSPGaugeOrder = 120;

template <typename T>
T* AddHudPart(engine::SceneObject* parent, const char* name, engine::Vec3 pos) {
  engine::SceneObject* obj = placeholder::Node(parent, name, pos);
  T::BuildPlaceholder(obj);
  return obj->AddComponent<T>();
}

}  // namespace

MatchCutInHud::MatchCutInHud(LeaguePitch& pitch, engine::SceneObject* parent)
    : _pitch(pitch),
      _battle_ui(AddHudPart<BattleUI>(parent, "BattleUI", {0.0f, 2.4f, -0.6f})),
      _skill_ui(AddHudPart<SkillUI>(parent, "SkillUI", {0.0f, 0.0f, -0.6f})) {
  engine::SceneObject* sp = placeholder::Node(parent, "SPGauge", {0.6f, -2.95f, -0.2f});
  SkillGauge::BuildPlaceholder(sp, kSPGaugeOrder);
  _sp_gauge = sp->AddComponent<SkillGauge>();
  _sp_gauge->Startup([this] { UpdateSkillPanel(); });
  _sp_gauge->SetVal_force(UserSPPoint());
  _battle_ui->Startup();
  _battle_ui->SetActive(false);
  _skill_ui->Startup([this] { UpdateSkillPanel(); });
  _skill_ui->SetActive(false);
}

void MatchCutInHud::UpdateFrame() {
  _sp_gauge->SetVal(UserSPPoint());
}

int32_t MatchCutInHud::UserSPPoint() const {
  const std::vector<Chara*>& players = _pitch.GetPlayerAry();
  return players.empty() ? 0 : _pitch.GetSPPoint(*players.front());
}

void MatchCutInHud::UpdateSkillPanel() const {
  if (_skill_panel_refresh) _skill_panel_refresh(UserSPPoint());
}

void MatchCutInHud::SetBattleUIActive(bool active) {
  _battle_ui->SetActive(active);
}

void MatchCutInHud::SetBattleUIInfo(const std::string& title) {
  _battle_ui->SetInfo(title);
}

void MatchCutInHud::SetBattleUISide(int32_t side, const Chara* chara) {
  if (side == 0) {
    _battle_ui->Set1P(chara);
  } else {
    _battle_ui->Set2P(chara);
  }
}

void MatchCutInHud::SetBattleUIDamage(int32_t side, int32_t damage) {
  _battle_ui->SetDamage(side, damage);
}

void MatchCutInHud::SetBattleUIApplyDamage(int32_t side) {
  _battle_ui->SetApplyDamage(side);
}

void MatchCutInHud::SetBattleUISuccessPer(int32_t per) {
  _battle_ui->SetSuccessPer(per);
}

void MatchCutInHud::SetSkillUIActive(bool active) {
  _skill_ui->SetActive(active);
}

void MatchCutInHud::SetSkillUISkill(Chara* chara, const SkillDataActive* skill, int32_t sp_point) {
  _skill_ui->SetSkill(chara, skill, sp_point);
}

void MatchCutInHud::ApplyUseSkillVal() {
  _skill_ui->ApplyUseSkillVal();
}

void MatchCutInHud::ApplyForceSPGauge() {
  _sp_gauge->SetVal_force(UserSPPoint());
}

}  // namespace LeagueGame2
