#pragma once

// The scene "scout_lumenTown": a draw from the LumenTown or the gold box. The draw, the
// discount use, the sounds the server names, and the production: the box waits for taps and
// opens on the eleventh.

#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "scout/draw/ScoutNoPlay.h"

class ButtonAction;
namespace GameLib {
class ScoutPlayData;
}

namespace Scout {

class ScoutSspUnitMap;

class ScoutLumenTown : public CommonManager {
 public:
  static constexpr const char* kSceneName = "scout_lumenTown";
  static constexpr const char* kResultScene = "scout_result_0505";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutLumenTown";
  static constexpr const char* ASSET_LOAD_KEY = "ScoutLumenTown";
  static constexpr const char* SSP_NAME = "ssp_lumentown";
  static constexpr int CLICK_NUM = 10;

  ScoutLumenTown();
  ~ScoutLumenTown() override;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return _end_scene_flg; }
  void DestoryScene() override;
  void BackButtonFuncSub() override { gotoNextScene(); }

  // Loads the result once; later calls do nothing.
  void gotoNextScene();
  // The result, "skip_production" or else the named sounds, then the cards.
  void onGetPHPResonse(const Dict& response);
  // The names of "se_id_ary_str" that are effect names ("se_" and letters, digits or '_'),
  // each once; the others are logged and left out.
  static std::vector<std::string> SoundNames(const std::string& text);

  bool IsSkip() const { return _is_skip; }
  int TapCount() const { return _tap_count; }
  bool IsTouchPlaying() const { return _touch_coroutine.IsRunning(); }
  const std::vector<std::string>& SoundEffects() const { return _se_id_ary; }
  ButtonAction* SkipButton() const { return _buttonSkip.get(); }
  ButtonAction* ScreenButton() const { return _buttonScreen.get(); }
  const ScoutSspUnitMap* Units() const { return _ssp_unit_map.get(); }

 private:
  engine::Routine sceneInitCoroutine();
  engine::Routine StartSSPCoroutine();
  engine::Routine TouchCoroutine();
  engine::Routine EndSceneCoroutine();
  void OnTap();
  void CountDiscount();

  bool _go_next = false;
  engine::ObjRef<ButtonAction> _buttonSkip;
  engine::ObjRef<ButtonAction> _buttonScreen;
  bool _isEndGetResponse = false;
  bool _is_skip = false;
  NoPlayExit _no_play;
  std::shared_ptr<GameLib::ScoutPlayData> _playData;
  std::unique_ptr<ScoutSspUnitMap> _ssp_unit_map;
  engine::ObjRef<engine::SceneObject> _templates;
  engine::RoutineHandle _startSSPCoroutine;
  engine::RoutineHandle _touch_coroutine;
  bool _touch_end = false;
  bool _ssp_end = false;
  int _tap_count = 0;
  std::vector<std::string> _se_id_ary;
  bool _end_scene_flg = true;
};

}  // namespace Scout
