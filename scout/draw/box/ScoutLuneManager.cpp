/*
 * Draws from the box and plays two fountain animations in a row before the result.
 * sceneInitCoroutine loads the sound, silences the music, runs the draw and adds the animations to
 * the map; onGetPHPResonse stores the result and updates the box's reset state. StartScene then
 * hands over to StartSSPCoroutine, which moves on when an animation ends, while the skip button
 * leaves directly.
 */
#include "scout/draw/box/ScoutLuneManager.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "scout/draw/ScoutDrawResponse.h"
#include "scout/draw/box/ScoutSspUnitMap.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Scout {

namespace {

constexpr const char* kSe = "se_5035";

// The three integers of "reset_data"; a part that does not read is 0.
std::vector<int32_t> ResetParts(const std::string& text) {
  // Parts are split at carriage returns: "1\r0\r5" gives 1, 0 and 5, which onGetPHPResonse reads
  // as reset on, last step off and 5 resets remaining. A fourth part is ignored.
  std::vector<int32_t> parts;
  size_t from = 0;
  while (parts.size() < 3) {
    const size_t to = std::min(text.find('\r', from), text.size());
    int32_t value = 0;
    std::from_chars(text.data() + from, text.data() + to, value);
    parts.push_back(value);
    if (to >= text.size()) break;
    from = to + 1;
  }
  // Missing parts become 0, so "2" gives 2, 0 and 0 and the caller can index all three.
  parts.resize(3, 0);
  return parts;
}

}  // namespace

ScoutLuneManager::ScoutLuneManager()
    : ScoutBoxScene(ASSET_LOAD_KEY, SSP_NAME, "ScoutLuneTemplates") {}
ScoutLuneManager::~ScoutLuneManager() = default;

void ScoutLuneManager::InitScene() {
  // Going back from the result never returns into the draw.
  FadeManager::GetInstance()->Reset();
  engine::SceneObject* root = gameObject();
  _button_skip =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btnskip0");
  _button_screen =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_screen");
  StartRoutine(sceneInitCoroutine(), "sceneInitCoroutine");
}

engine::Routine ScoutLuneManager::sceneInitCoroutine() {
  AudioManager::LoadSe(kSe);
  AudioManager::StopBgm(0.0f);
  // This copy keeps the play data alive while DrawAndLoad holds a reference to it across its
  // waits.
  const auto play = GameLib::GameMgr::GetInstance()->ScoutPlayData;
  if (!play) {
    _no_play.Mark("ScoutLuneManager");
    co_return;
  }
  engine::Routine draw = DrawAndLoad(*play, false, "ScoutLuneManager");
  co_await draw;
  if (!_ssp_unit_map) co_return;
  _ssp_unit_map->LoadAddSspUnitMap("LuneFoutain_1");
  _ssp_unit_map->LoadAddSspUnitMap("LuneFoutain_2");
}

void ScoutLuneManager::onGetPHPResonse(const Dict& response) {
  _result_data = StoreDrawResult(response, "ScoutLuneManager");
  const auto play = GameLib::GameMgr::GetInstance()->ScoutPlayData;
  // Null when there is no play data or its gacha data is of another type; the reset state is then
  // left as it was.
  auto* set = play ? dynamic_cast<GachaVer5Data*>(play->_gachaData.get()) : nullptr;
  if (const Value* reset = response.Find("reset_data"); reset && set) {
    const std::vector<int32_t> parts = ResetParts(reset->ToText());
    set->SetResetFlg(parts[0] > 0);
    set->SetLastStepFlg(parts[1] > 0);
    set->SetRemainResetNum(parts[2]);
  }
  ApplyDrawnCards(response);
  _is_end_get_response = true;
}

void ScoutLuneManager::StartScene() {
  if (_no_play.LeaveIfMarked()) return;
  AudioManager::StopBgm(0.0f);
  if (_button_skip) _button_skip->SetActionFunction([this] { GotoNextScene(); });
  // The screen takes taps so they reach nothing below; the fountain needs none.
  if (_button_screen) _button_screen->SetActionFunction([] {});
  _startSSPCoroutine = StartRoutine(StartSSPCoroutine(), "StartSSPCoroutine");
}

engine::Routine ScoutLuneManager::StartSSPCoroutine() {
  const char* const stages[] = {"LuneFoutain_1", "LuneFoutain_2"};
  for (int stage = 0; stage < 2; ++stage) {
    _stage = stage + 1;
    // Both flags are cleared before each play, or the end of the first animation would also end
    // the wait for the second.
    _is_next_step = false;
    _is_step_skip = false;
    if (stage == 0) AudioManager::PlayBgm("bgm_0031", 0.0f, false);
    _ssp_unit_map->PlaySspUnit(stages[stage], false, [this] { _is_next_step = true; });
    co_await engine::WaitUntil{[this] { return _is_next_step || _is_step_skip; }};
    _ssp_unit_map->StopAllSspUnit();
  }
  _is_step_skip = false;
  // Dropped before leaving, so that a stop through this handle cannot reach the routine while it
  // is still running.
  _startSSPCoroutine = {};
  GotoNextScene();
}

void ScoutLuneManager::ReleasePieces() {
  // StartSSPCoroutine plays from the map, so it has to stop before the units are deleted.
  StopRoutine(_startSSPCoroutine);
  ScoutBoxScene::ReleasePieces();
}

void ScoutLuneManager::DestoryScene() {
  // Skipping can leave the production's music playing.
  AudioManager::StopBgm(0.0f);
  AudioManager::UnloadSe(kSe);
  ScoutDrawSceneBase::DestoryScene();
}

}  // namespace Scout
