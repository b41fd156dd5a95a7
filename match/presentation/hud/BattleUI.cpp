// The cut-ins' battle display.

#include "match/presentation/hud/BattleUI.h"

#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge.h"

namespace LeagueGame2 {

using engine::SceneObject;

// Shows both players' gauges, the success rate and a title. Startup looks up the child objects and
// keeps raw pointers to them; the gauge, rate and title calls work through those pointers and do
// nothing where one is null, so Startup has to run first. Set1P and Set2P share SetSide, while the
// damage calls pick a gauge by index.
void BattleUI::Startup() {
  _success_ratio = gameObject()->Find("successRatio");
  if (SceneObject* left = gameObject()->Find("left")) {
    _gauge_1p = CommonScene::Add_OR_GetComponent<BattleCharaGauge>(left);
  }
  if (SceneObject* right = gameObject()->Find("right")) {
    _gauge_2p = CommonScene::Add_OR_GetComponent<BattleCharaGauge>(right);
  }
}

void BattleUI::Reset() {
  for (BattleCharaGauge* gauge : {_gauge_1p, _gauge_2p}) {
    if (gauge) gauge->Reset();
  }
}

void BattleUI::SetSide(BattleCharaGauge* gauge, const Chara* chara, bool is_left) {
  if (!gauge) return;
  gauge->gameObject()->SetActive(chara != nullptr);
  // A null player only hides the gauge; it is not started again until a player is set.
  if (chara) gauge->Startup(*chara, is_left);
}

void BattleUI::Set1P(const Chara* chara) {
  SetSide(_gauge_1p, chara, true);
}
void BattleUI::Set2P(const Chara* chara) {
  SetSide(_gauge_2p, chara, false);
}

void BattleUI::SetInfo(const std::string& text) {
  SceneObject* label = _success_ratio ? _success_ratio->FindDeep("text_skillName") : nullptr;
  if (auto* unit = label ? label->GetComponent<TextUnit>() : nullptr) unit->SetText(text);
}

void BattleUI::SetSuccessPer(int32_t value) {
  if (!_success_ratio) return;
  // The digit display is added on first use and reused afterwards, so the layout need not carry
  // one.
  CommonScene::Add_OR_GetComponent<NumericObj>(_success_ratio)->SetNum(value);
  CommonScene::SetActive_fromObjPath(_success_ratio, "percent", true);
}

void BattleUI::ClearSuccessPer() {
  if (!_success_ratio) return;
  CommonScene::Add_OR_GetComponent<NumericObj>(_success_ratio)->SetNum("");
  // Only the sign is switched off, not the whole "successRatio" object, because the title label
  // lives under it too. SetSuccessPer turns the sign on again.
  CommonScene::SetActive_fromObjPath(_success_ratio, "percent", false);
}

void BattleUI::SetDamage(int32_t index, int32_t value) {
  if (BattleCharaGauge* gauge = GetGauge(index)) gauge->SetDamage(value);
}

void BattleUI::SetApplyDamage(int32_t index) {
  if (BattleCharaGauge* gauge = GetGauge(index)) gauge->SetApplyDamage();
}

void BattleUI::SetActive(bool active) {
  gameObject()->SetActive(active);
}

PITCH_REGISTER_COMPONENT(BattleUI)

}  // namespace LeagueGame2
