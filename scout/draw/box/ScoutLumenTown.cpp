/*
 * Draws from the box, then lets the player tap it open. sceneInitCoroutine requests the draw,
 * reads the answer, loads its sounds and counts a used discount; StartScene then either leaves at
 * once or starts StartSSPCoroutine, which plays the start, loops until enough taps have come and
 * plays the opening. OnTap runs a second routine for the touch animation, and both routines share
 * the animation map and wait on member flags.
 */
#include "scout/draw/box/ScoutLumenTown.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "net/request/DataRequestPool.h"
#include "scout/draw/ScoutDrawResponse.h"
#include "scout/draw/box/ScoutSspUnitMap.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Scout {

namespace {

constexpr const char* kStart = "lumentown_1_start";
constexpr const char* kLoop = "lumentown_2_roop";
constexpr const char* kTouch = "lumentown_3_touch";
constexpr const char* kOpen = "lumentown_4_open";

// Accepts 4 to 64 characters, so a bare "se_" is refused.
bool IsEffectName(const std::string& name) {
  if (name.size() <= 3 || name.size() > 64 || name.compare(0, 3, "se_") != 0) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

ScoutLumenTown::ScoutLumenTown()
    : ScoutBoxScene(ASSET_LOAD_KEY, SSP_NAME, "ScoutLumenTownTemplates") {}
ScoutLumenTown::~ScoutLumenTown() = default;

// "se_1,,se_1,bgm_2" gives just "se_1": the empty part is skipped, the repeat dropped and the last
// one logged.
std::vector<std::string> ScoutLumenTown::SoundNames(const std::string& text) {
  std::vector<std::string> names;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t to = std::min(text.find(',', from), text.size());
    const std::string name = text.substr(from, to - from);
    if (!name.empty()) {
      if (!IsEffectName(name)) {
        engine::LogWarning("ScoutLumenTown: not an effect name: " + name);
      } else if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
      }
    }
    from = to + 1;
  }
  return names;
}

void ScoutLumenTown::InitScene() {
  // Going back from the result never returns into the draw.
  FadeManager::GetInstance()->Reset();
  engine::SceneObject* root = gameObject();
  _buttonSkip =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_skip");
  StartRoutine(sceneInitCoroutine(), "sceneInitCoroutine");
}

engine::Routine ScoutLumenTown::sceneInitCoroutine() {
  _playData = GameLib::GameMgr::GetInstance()->ScoutPlayData;
  if (!_playData) {
    _no_play.Mark("ScoutLumenTown");
    co_return;
  }
  using Type = GameLib::UserDataManager::DataType;
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(Type::CAMPAIGN));
  engine::Routine draw = DrawAndLoad(*_playData, true, "ScoutLumenTown");
  co_await draw;
  // The map exists only after a good answer and a loaded bundle, so a failed draw uses up no
  // discount.
  if (_ssp_unit_map) CountDiscount();
}

void ScoutLumenTown::ReadDraw(const Dict& response) {
  onGetPHPResonse(response);
  for (const std::string& se : _se_id_ary) AudioManager::LoadSe(se);
}

void ScoutLumenTown::onGetPHPResonse(const Dict& response) {
  StoreDrawResult(response, "ScoutLumenTown");
  // A skipped production reads no sound names, so ReadDraw has none to load.
  if (RecordInt(response, "skip_production") != 0) {
    _is_skip = true;
  } else if (const Value* names = response.Find("se_id_ary_str")) {
    _se_id_ary = SoundNames(names->ToText());
  }
  ApplyDrawnCards(response);
  _is_end_get_response = true;
}

void ScoutLumenTown::CountDiscount() {
  if (!_playData || !_playData->_isDiscount) return;
  auto* box = dynamic_cast<GachaVer5Data_DiscountBox*>(_playData->_gachaData.get());
  if (!box) return;
  auto use = box->GetGachaDiscountDataI();
  // A box without a discount record gets one here, so this first use is counted too.
  if (!use) {
    use = std::make_shared<GachaDiscountDataI>();
    box->SetGachaDiscountDataI(use);
  }
  use->UseDiscount();
}

void ScoutLumenTown::StartScene() {
  if (_no_play.LeaveIfMarked()) return;
  if (_is_skip) {
    gotoNextScene();
    return;
  }
  if (_buttonSkip) _buttonSkip->SetActionFunction([this] { gotoNextScene(); });
  _startSSPCoroutine = StartRoutine(StartSSPCoroutine(), "StartSSPCoroutine");
}

engine::Routine ScoutLumenTown::StartSSPCoroutine() {
  for (const char* name : {kStart, kLoop, kTouch, kOpen}) _ssp_unit_map->LoadAddSspUnitMap(name);
  _buttonScreen = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(),
                                                                              "Canvas/btn_screen");
  // A member: a play may end after this routine was stopped.
  _ssp_end = false;
  const auto end = [this] { _ssp_end = true; };
  _ssp_unit_map->PlaySspUnit(kStart, false, end);
  co_await engine::WaitUntil{[this] { return _ssp_end; }};
  _ssp_unit_map->StopAllSspUnit();

  _ssp_unit_map->PlaySspUnit(kLoop, true);
  // Zeroed before the button gets its action, so the count starts with this loop's first tap.
  _tap_count = 0;
  if (ButtonAction* screen = _buttonScreen.get()) {
    screen->SetActionFunction([this] { OnTap(); });
    screen->gameObject()->SetActive(true);
  }
  co_await engine::WaitUntil{[this] { return _tap_count > CLICK_NUM; }};

  _ssp_unit_map->StopAllSspUnit();
  // A touch routine left running could start the loop again over the opening; the button is
  // cleared next so that no tap starts another.
  _touch_coroutine.Stop();
  if (ButtonAction* screen = _buttonScreen.get()) {
    screen->ResetActionFunction();
    screen->gameObject()->SetActive(false);
  }
  // Still true from the start animation; without the reset the wait below would pass at once.
  _ssp_end = false;
  _ssp_unit_map->PlaySspUnit(kOpen, false, end);
  co_await engine::WaitUntil{[this] { return _ssp_end; }};
  _ssp_unit_map->StopAllSspUnit();
  gotoNextScene();
}

// A new tap cuts off the touch animation in progress and starts it afresh; each tap counts, even
// when its animation never finishes.
void ScoutLumenTown::OnTap() {
  _touch_coroutine.Stop();
  _touch_coroutine = StartRoutine(TouchCoroutine(), "TouchCoroutine");
  ++_tap_count;
}

engine::Routine ScoutLumenTown::TouchCoroutine() {
  // Cleared because an earlier touch that played to its end leaves it true.
  _touch_end = false;
  _ssp_unit_map->PlaySspUnit(kTouch, false, [this] { _touch_end = true; });
  co_await engine::WaitUntil{[this] { return _touch_end; }};
  _ssp_unit_map->StopSspUnit(kTouch);
  _ssp_unit_map->PlaySspUnit(kLoop, true);
}

// The touch routine plays from the map, so it stops before the base deletes the units.
void ScoutLumenTown::ReleasePieces() {
  _touch_coroutine.Stop();
  ScoutBoxScene::ReleasePieces();
}

void ScoutLumenTown::DestoryScene() {
  // SoundNames keeps each name once, so a sound loaded in ReadDraw is matched by one unload here.
  for (const std::string& se : _se_id_ary) AudioManager::UnloadSe(se);
  _se_id_ary.clear();
  ScoutDrawSceneBase::DestoryScene();
}

}  // namespace Scout
