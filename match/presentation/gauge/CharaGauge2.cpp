// The parameter gauge's parts and redraws.

#include "match/presentation/gauge/CharaGauge2.h"

#include "display/sprite/BarSpriteRenderer.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {
namespace {

// Shows one player's parameters, position, name and stamina on parts found by name under the
// object. Startup looks the parts up once and then calls SetChara, which can be called again later
// to show another player. Parameters and marks are redrawn by SetChara and SetParamMarkLv, while
// name and stamina are redrawn on each Update. A part the layout lacks stays a null reference, and
// the redraws step over it.
engine::SceneObject* GaugePart(engine::SceneObject* root, std::string_view path) {
  return root != nullptr ? CommonScene::GetFindGameObj_formPath(root, path) : nullptr;
}

// Sets a label when the part has one (a layout may leave any of them out).
void SetTextIfAny(engine::SceneObject* root, std::string_view name, const std::string& text) {
  if (CommonScene::GetFindGameObj(root, name) != nullptr)
    CommonScene::SetFindTextVal(root, name, text);
}

}  // namespace

void CharaGauge2::Startup(const Chara* chara) {
  engine::SceneObject* self = gameObject();
  _status = GaugePart(self, "Status");
  _unit = GaugePart(self, "PlayerStatusUnit/Unit");
  _back_color = GaugePart(self, "back_color");
  // Slot i uses the parts "status_i" for the number and "status_i_use" for the highlight, so slot
  // 2 has "status_2" and "status_2_use". The index is the STATUS_INDEX value, and UpdateStatus
  // lists its values in the same order.
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = "status_" + std::to_string(i);
    _status_mark_obj_ary[i] = GaugePart(_status.get(), name + "_use");
    if (engine::SceneObject* num = GaugePart(_status.get(), name)) {
      NumericObj* numeric = CommonScene::Add_OR_GetComponent<NumericObj>(num);
      // The number widget is started here, before SetChara at the end of this method sends it a
      // first value.
      numeric->Startup();
      _status_num_obj_ary[i] = numeric;
    }
  }
  SetChara(chara);
}

void CharaGauge2::SetChara(const Chara* chara) {
  _chara = chara;
  if (engine::SceneObject* status = _status.get()) status->SetActive(true);
  // Cleared before UpdateStatus runs, so highlights set for the previous player do not pass to the
  // new one.
  _status_mark_lv_ary.fill(0);
  SetDebugText("");
  engine::SceneObject* back = _back_color.get();
  if (chara == nullptr || back == nullptr) return;
  CommonScene::SetActive_OneChild(back, false);
  CommonScene::SetActive_fromObjPath(back, "icon", true);
  CommonScene::SetActive_fromObjPath(back, chara->IsEnemy() ? "enemy" : "player", true);
  UpdateStatus();
  UpdateNameStamina();
}

void CharaGauge2::SetParamMarkLv(int32_t lv, STATUS_INDEX index) {
  const int32_t i = static_cast<int32_t>(index);
  // Both NONE (-1) and NUM (4) fall outside and are ignored, which keeps the array index within 0
  // to 3.
  if (i < 0 || i >= static_cast<int32_t>(STATUS_INDEX::NUM)) return;
  _status_mark_lv_ary[static_cast<size_t>(i)] = lv;
  // Redraws all four slots and the position mark, not just the changed one.
  UpdateStatus();
}

void CharaGauge2::SetDebugText(const std::string& text) {
  SetTextIfAny(gameObject(), "debug_text", text);
}

void CharaGauge2::UpdateStatus() {
  if (_chara != nullptr && _status.get() != nullptr) {
    // This order must stay that of STATUS_INDEX: shoot, dribble, pass, technic.
    const int32_t values[4] = {_chara->GetShoot(), _chara->GetDribble(), _chara->GetPass(),
                               _chara->GetTec()};
    for (size_t i = 0; i < 4; ++i) {
      if (NumericObj* num = _status_num_obj_ary[i].get()) num->SetNum(values[i]);
      engine::SceneObject* mark = _status_mark_obj_ary[i].get();
      if (mark == nullptr) continue;
      const int32_t lv = _status_mark_lv_ary[i];
      mark->SetActive(lv >= 1);
      // A hidden mark needs no level picture. For a level of 1 or more the child is picked by
      // name, so level 2 shows "lv2".
      if (lv < 1) continue;
      CommonScene::SetActive_OneChild(mark, false);
      CommonScene::SetActive_fromObjPath(mark, "lv" + std::to_string(lv), true);
    }
  }
  engine::SceneObject* position = GaugePart(_unit.get(), "position");
  if (position == nullptr || _chara == nullptr) return;
  position->SetActive(true);
  CommonScene::SetActive_OneChild(position, false);
  static constexpr const char* kMarks[] = {"posi_fw", "posi_mf", "posi_df", "posi_gk"};
  const int32_t category = static_cast<int32_t>(_chara->GetPositionCategory());
  // A category outside 0 to 3 has no entry in kMarks, so no mark is switched on for it.
  if (category >= 0 && category < 4)
    CommonScene::SetActive_fromObjPath(position, kMarks[category], true);
}

void CharaGauge2::UpdateNameStamina() {
  engine::SceneObject* unit = _unit.get();
  if (_chara == nullptr || unit == nullptr) return;
  const std::string& name = _chara->GetName();
  // A name without a blank is shown whole, because find then gives npos and substr takes
  // everything.
  SetTextIfAny(unit, "text_name", name.substr(0, name.find(' ')));
  SetTextIfAny(
      unit, "text_stamina",
      std::to_string(_chara->GetStamina()) + "/" + std::to_string(_chara->GetStaminaMax()));
  CommonScene::SetActive_fromObjPath(unit, "Staminagauge_pinch", _chara->IsStaminaPinch());
  if (engine::SceneObject* gauge = GaugePart(unit, "Staminagauge")) {
    auto* bar = CommonScene::Add_OR_GetComponent<SpriteUtil::BarSpriteRenderer>(gauge);
    // The maximum is set again on each call, so a new player's limit is in place before his value.
    bar->MaxVal(static_cast<float>(_chara->GetStaminaMax()));
    bar->Val(static_cast<float>(_chara->GetStamina()));
    bar->UpdateSprite();
  }
}

}  // namespace LeagueGame2
