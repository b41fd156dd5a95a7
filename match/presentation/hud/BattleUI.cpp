// The cut-ins' battle display.

#include "match/presentation/hud/BattleUI.h"

#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/halftime/PlaceholderArt.h"
#include "match/presentation/hud/PlaceholderBar.h"

namespace LeagueGame2 {

using engine::SceneObject;
using LeagueHalfTime2::PlaceholderArt;

namespace {

constexpr int kOrder = 45;

// Places "1", "10", ... under the number object, each with its ten digit captions.
void Digits(const PlaceholderArt& number, int places, float step, int px) {
  for (int p = 0, unit = 1; p < places; ++p, unit *= 10) {
    SceneObject* place = number.Node(std::to_string(unit), {-step * static_cast<float>(p), 0, 0});
    for (int d = 0; d < 10; ++d) {
      number.In(place).Caption(std::to_string(d), std::to_string(d), {0, 0, -0.01f}, px,
                               kOrder + 4);
    }
  }
}

void Side(const PlaceholderArt& art, const char* name, float x) {
  SceneObject* side = art.Node(name, {x, 0.0f, 0.0f});
  const PlaceholderArt in = art.In(side);
  const PlaceholderArt bar_art{in.Node("stamina_motion_base")};
  SceneObject* label = bar_art.In(bar_art.Node("playerStamina")).Node("PlayerNameStamina");
  bar_art.In(label).Box("back", {0.0f, 0.0f, 0.01f}, {2.6f, 0.22f}, {0.2f, 0.2f, 0.2f, 1.0f},
                        kOrder);
  PlaceholderBar(bar_art.In(label), "Staminagauge", {-1.3f, 0.0f, 0.0f}, {2.6f, 0.22f},
                 {0.3f, 0.85f, 0.4f, 1.0f}, kOrder + 1);
  const PlaceholderArt damage{in.In(in.Node("damage_motion_base")).Node("damage", {0, 0.5f, 0})};
  SceneObject* count = damage.Node("countBase");
  for (const char* parity : {"odd", "even"}) {
    Digits(PlaceholderArt{damage.In(count).Node(parity)}, 4, 0.3f, 26);
  }
}

}  // namespace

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
  CommonScene::Add_OR_GetComponent<NumericObj>(_success_ratio)->SetNum(value);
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

void BattleUI::BuildPlaceholder(SceneObject* obj) {
  const PlaceholderArt art{obj};
  Side(art, "left", -3.0f);
  Side(art, "right", 3.0f);
  SceneObject* ratio = art.Node("successRatio", {0.0f, 0.0f, 0.0f});
  Digits(art.In(ratio), 3, 0.35f, 36);
  art.In(ratio).Caption("percent", "%", {0.4f, 0.0f, -0.01f}, 30, kOrder + 4);
  art.In(ratio).Text("text_skillName", {-0.35f, 0.6f, -0.01f}, 26, kOrder + 4);
}

}  // namespace LeagueGame2
