// The panel listing one side's players.

#include "match/presentation/hud/TeamListPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

using engine::SceneObject;

void TeamListPanel::StartupTeamListPanel(const std::vector<Chara*>& side, bool is_enemy,
                                         bool is_atk_right) {
  _is_enemy = is_enemy;
  _gauges.clear();
  SceneObject* root = gameObject();
  if (SceneObject* mine = root->Find("_case_MyTeam")) mine->SetActive(!is_enemy);
  if (SceneObject* theirs = root->Find("_case_EnemyTeam")) theirs->SetActive(is_enemy);
  SceneObject* base_pos = root->Find("chara_list/base_pos");
  if (base_pos) CommonScene::DeleteChildAll(base_pos);
  if (ButtonAction* close = CreateButtonAction(root->Find("Close"), "se_0001")) {
    close->SetActionFunction([root] { root->SetActive(false); });
  }
  if (!base_pos) return;
  for (const Chara* chara : side) {
    if (!chara) continue;
    SceneObject* obj = CharaGauge::CreateCharaGaugeObj(*chara, nullptr, base_pos);
    CharaGauge* gauge = obj ? obj->GetComponent<CharaGauge>() : nullptr;
    if (!gauge) continue;
    const FormationData* slot = chara->GetFormationData();
    const engine::Vec2 at = slot ? slot->GetListPos() : engine::Vec2{};
    const float sign = is_atk_right ? 1.0f : -1.0f;
    obj->SetLocalPosition({at.x * sign, at.y * sign, 0.0f});
    CommonScene::SetOffsetOrder_All(obj, GAUGE_ORDER_OFFSET);
    _gauges.emplace_back(chara, gauge);
  }
}

void TeamListPanel::ApplyTeamListChara() {
  for (const auto& [chara, gauge] : _gauges) gauge->SetGaugeVal_fromChara(*chara);
}

PITCH_REGISTER_COMPONENT(TeamListPanel)

}  // namespace LeagueGame2
