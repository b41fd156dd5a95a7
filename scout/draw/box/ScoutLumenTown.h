#pragma once

// The scene "scout_lumenTown": a draw from the LumenTown or the gold box. The draw, the
// discount use, the sounds the server names, and the production: the box waits for taps and
// opens on the eleventh.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "scout/draw/box/ScoutBoxScene.h"

namespace Scout {

class ScoutLumenTown : public ScoutBoxScene {
 public:
  static constexpr const char* kSceneName = "scout_lumenTown";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutLumenTown";
  static constexpr const char* ASSET_LOAD_KEY = "ScoutLumenTown";
  static constexpr const char* SSP_NAME = "ssp_lumentown";
  static constexpr int CLICK_NUM = 10;

  ScoutLumenTown();
  ~ScoutLumenTown() override;

  void InitScene() override;
  void StartScene() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override { gotoNextScene(); }

  // Loads the result once; later calls do nothing.
  void gotoNextScene() { LeaveForResult(); }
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

 private:
  engine::Routine sceneInitCoroutine();
  engine::Routine StartSSPCoroutine();
  engine::Routine TouchCoroutine();
  void ReadDraw(const Dict& response) override;
  void ReleasePieces() override;
  void StopProduction() override { StopRoutine(_startSSPCoroutine); }
  void OnTap();
  void CountDiscount();

  engine::ObjRef<ButtonAction> _buttonSkip;
  engine::ObjRef<ButtonAction> _buttonScreen;
  bool _is_skip = false;
  std::shared_ptr<GameLib::ScoutPlayData> _playData;
  engine::RoutineHandle _startSSPCoroutine;
  engine::RoutineHandle _touch_coroutine;
  bool _touch_end = false;
  bool _ssp_end = false;
  int _tap_count = 0;
  std::vector<std::string> _se_id_ary;
};

}  // namespace Scout
