#pragma once

// The scene "scout_lune": a draw from the Lune fountain. The draw, the set's reset state from
// the answer, two animations (the back key ends the one that plays) and the result.

#include <memory>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "scout/draw/box/ScoutBoxScene.h"

namespace GameLib {
class ScoutResultData;
}

namespace Scout {

class ScoutLuneManager : public ScoutBoxScene {
 public:
  static constexpr const char* kSceneName = "scout_lune";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutLune";
  static constexpr const char* ASSET_LOAD_KEY = "ScoutLune";
  static constexpr const char* SSP_NAME = "ssp_lunefoutain";

  ScoutLuneManager();
  ~ScoutLuneManager() override;

  void InitScene() override;
  void StartScene() override;
  void DestoryScene() override;
  // Ends the stage that plays; the second stage's end goes on to the result.
  void BackButtonFuncSub() override { _is_step_skip = true; }

  // Loads the result once; later calls do nothing.
  void GotoNextScene() { LeaveForResult(); }
  // The result, then the reset state "reset flag\rlast step\rresets left" into the set, then
  // the cards.
  void onGetPHPResonse(const Dict& response);

  bool IsEndGetResponse() const { return _is_end_get_response; }
  int Stage() const { return _stage; }
  ButtonAction* SkipButton() const { return _button_skip.get(); }

 private:
  engine::Routine sceneInitCoroutine();
  engine::Routine StartSSPCoroutine();
  void ReadDraw(const Dict& response) override { onGetPHPResonse(response); }
  void ReleasePieces() override;

  std::shared_ptr<GameLib::ScoutResultData> _result_data;
  engine::ObjRef<ButtonAction> _button_skip;
  engine::ObjRef<ButtonAction> _button_screen;
  bool _is_next_step = false;
  bool _is_step_skip = false;
  engine::RoutineHandle _startSSPCoroutine;
  int _stage = 0;
};

}  // namespace Scout
