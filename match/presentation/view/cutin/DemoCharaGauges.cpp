// The cut-in gauges of the match's UI root.

#include "match/presentation/view/cutin/DemoCharaGauges.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge2.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {
namespace {

// The gauge component is added if the object has none, started, and only then hidden with its
// object. A null result leaves that place in `_gauges` empty, which the later calls test for.
CharaGauge2* BindGauge(engine::SceneObject* obj, const char* name) {
  if (obj == nullptr) {
    engine::LogError(std::string("DemoCharaGauges: no \"") + name +
                     "\"; its cut-ins show no gauge");
    return nullptr;
  }
  CharaGauge2* gauge = CommonScene::Add_OR_GetComponent<CharaGauge2>(obj);
  gauge->Startup(nullptr);
  obj->SetActive(false);
  return gauge;
}

}  // namespace

DemoCharaGauges::DemoCharaGauges(engine::SceneObject* gauge_1p, engine::SceneObject* gauge_2p)
    : _gauges{engine::ObjRef<CharaGauge2>(BindGauge(gauge_1p, "CharaInfo_1p")),
              engine::ObjRef<CharaGauge2>(BindGauge(gauge_2p, "CharaInfo_2p"))} {}

// The index comes from the player's goal direction and is used unchecked, so the rule behind it
// must give 0 or 1.
CharaGauge2* DemoCharaGauges::GaugeFor(const Chara& chara) const {
  return _gauges[static_cast<size_t>(GetCharaGaugeDemoIndex(chara.GetGoalDir_X(1.0f)))].get();
}

void DemoCharaGauges::SetCharaGaugeDemo_1p(const Chara* chara, int32_t main_mark,
                                           int32_t sub_mark) {
  Show(0, chara, main_mark, sub_mark);
}

void DemoCharaGauges::SetCharaGaugeDemo_2p(const Chara* chara, int32_t main_mark,
                                           int32_t sub_mark) {
  Show(1, chara, main_mark, sub_mark);
}

// `own_index` counts only when there is no player to take a direction from. A 2p player attacking
// the right goal is shown on gauge 0, while a null 2p player hides gauge 1.
void DemoCharaGauges::Show(int32_t own_index, const Chara* chara, int32_t main_mark,
                           int32_t sub_mark) {
  if (chara == nullptr) {
    SetActive(own_index, false);
    return;
  }
  CharaGauge2* gauge = GaugeFor(*chara);
  if (gauge == nullptr) return;
  gauge->SetChara(chara);
  gauge->gameObject()->SetActive(true);
  // The marks arrive as plain numbers and the cast does not check them, so -1 is passed on as it
  // is.
  gauge->SetParamMarkLv(2, static_cast<STATUS_INDEX>(main_mark));
  gauge->SetParamMarkLv(1, static_cast<STATUS_INDEX>(sub_mark));
}

void DemoCharaGauges::HideAll() {
  SetActive(0, false);
  SetActive(1, false);
}

const CharaGauge2* DemoCharaGauges::GetGauge(int32_t index) const {
  // Any index but 0 and 1 gives null here, so IsShown answers false for it.
  return index == 0 || index == 1 ? _gauges[static_cast<size_t>(index)].get() : nullptr;
}

bool DemoCharaGauges::IsShown(int32_t index) const {
  const CharaGauge2* gauge = GetGauge(index);
  return gauge != nullptr && gauge->gameObject()->activeSelf();
}

// The index is not checked: callers in this class pass 0 or 1. A gauge whose object is missing is
// passed over.
void DemoCharaGauges::SetActive(int32_t index, bool active) const {
  if (CharaGauge2* gauge = _gauges[static_cast<size_t>(index)].get())
    gauge->gameObject()->SetActive(active);
}

}  // namespace LeagueGame2
