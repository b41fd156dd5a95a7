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

namespace {

// A formation row without a list place: the gauges read in rows of three, in the side's
// order (keeper first), as wide as the panel holds them.
constexpr int32_t kGridColumns = 3;
constexpr engine::Vec2 kGridFirst{-2.9f, 1.3f};
constexpr engine::Vec2 kGridStep{2.9f, -0.9f};

// Fills a row from the left before going down: place 0 is (-2.9, 1.3), and place 4 is column 1 of
// row 1, at (0, 0.4).
engine::Vec2 GridPlace(size_t n) {
  const auto i = static_cast<int32_t>(n);
  return {kGridFirst.x + kGridStep.x * static_cast<float>(i % kGridColumns),
          kGridFirst.y + kGridStep.y * static_cast<float>(i / kGridColumns)};
}

}  // namespace

// Can run again for another side: the old gauges are dropped first, then the case, the close
// button and the gauges are set up anew.
void TeamListPanel::StartupTeamListPanel(const std::vector<Chara*>& side, bool is_enemy,
                                         bool is_atk_right) {
  _is_enemy = is_enemy;
  // Cleared together with the objects under `base_pos`, since the pairs hold plain pointers to
  // gauges among them.
  _gauges.clear();
  SceneObject* root = gameObject();
  if (SceneObject* mine = root->Find("_case_MyTeam")) mine->SetActive(!is_enemy);
  if (SceneObject* theirs = root->Find("_case_EnemyTeam")) theirs->SetActive(is_enemy);
  SceneObject* base_pos = root->Find("chara_list/base_pos");
  if (base_pos) CommonScene::DeleteChildAll(base_pos);
  if (ButtonAction* close = CreateButtonAction(root->Find("Close"), "se_0001")) {
    // Closing only hides the panel, so its gauges are still there when it is shown again.
    close->SetActionFunction([root] { root->SetActive(false); });
  }
  // Without a place for gauges the panel still has its side's case and its close button.
  if (!base_pos) return;
  for (const Chara* chara : side) {
    if (!chara) continue;
    SceneObject* obj = CharaGauge::CreateCharaGaugeObj(*chara, nullptr, base_pos);
    CharaGauge* gauge = obj ? obj->GetComponent<CharaGauge>() : nullptr;
    // Skipped players are not added to `_gauges`, so they use up no grid place.
    if (!gauge) continue;
    const FormationData* slot = chara->GetFormationData();
    const engine::Vec2 list = slot ? slot->GetListPos() : engine::Vec2{};
    const float sign = is_atk_right ? 1.0f : -1.0f;
    // A list place of exactly (0, 0) counts as none. Mirroring turns both axes: (1.5, -2) becomes
    // (-1.5, 2) when attacking left. The grid is not mirrored, and its index counts gauges with a
    // list place too, so after four of those the next one without takes place 4.
    const engine::Vec2 at = list.x != 0.0f || list.y != 0.0f
                                ? engine::Vec2{list.x * sign, list.y * sign}
                                : GridPlace(_gauges.size());
    obj->SetLocalPosition({at.x, at.y, 0.0f});
    CommonScene::SetOffsetOrder_All(obj, GAUGE_ORDER_OFFSET);
    _gauges.emplace_back(chara, gauge);
  }
}

void TeamListPanel::ApplyTeamListChara() {
  // Reads the players through the pointers kept at startup, so they must outlive the panel's list.
  for (const auto& [chara, gauge] : _gauges) gauge->SetGaugeVal_fromChara(*chara);
}

PITCH_REGISTER_COMPONENT(TeamListPanel)

}  // namespace LeagueGame2
