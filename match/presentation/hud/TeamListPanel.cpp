// The panel listing one side's players.

#include "match/presentation/hud/TeamListPanel.h"

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/halftime/PlaceholderArt.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

using engine::SceneObject;
using LeagueHalfTime2::PlaceholderArt;

namespace {
// Above the pitch and its player markers.
constexpr int kOrder = 500;
}  // namespace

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

void TeamListPanel::BuildPlaceholder(SceneObject* obj) {
  const PlaceholderArt art{obj};
  art.Box("back", {0.0f, 0.0f, 0.05f}, {9.4f, 4.8f}, {0.06f, 0.1f, 0.16f, 0.92f}, kOrder);
  const PlaceholderArt mine = art.In(art.Node("_case_MyTeam", {0.0f, 2.05f, 0.0f}));
  mine.Box("title", {}, {3.0f, 0.4f}, {0.1f, 0.25f, 0.6f, 1.0f}, kOrder + 1);
  mine.Caption("label", "MY TEAM", {0.0f, 0.0f, -0.01f}, 20, kOrder + 2);
  const PlaceholderArt theirs = art.In(art.Node("_case_EnemyTeam", {0.0f, 2.05f, 0.0f}));
  theirs.Box("title", {}, {3.0f, 0.4f}, {0.6f, 0.12f, 0.15f, 1.0f}, kOrder + 1);
  theirs.Caption("label", "OPPONENT", {0.0f, 0.0f, -0.01f}, 20, kOrder + 2);
  art.In(art.Node("chara_list")).Node("base_pos", {0.0f, -0.3f, 0.0f});
  art.Press<ButtonAction>("Close", "X", {4.3f, 2.05f, -0.01f}, {0.5f, 0.4f},
                          {0.5f, 0.5f, 0.55f, 1.0f}, kOrder + 1);
}

}  // namespace LeagueGame2
