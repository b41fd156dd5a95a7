#pragma once

// The scene "scout_production": one draw of a normal or kickoff scout, its production and the
// hand-over to the result. The stages move only on the pieces' play-end callbacks; the back
// key and the skip button leave for the result at any time.

#include <cstdint>
#include <memory>

#include "engine/math/Random.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "scout/draw/ScoutDrawSceneBase.h"
#include "scout/draw/production/ScoutPieces.h"
#include "scout/draw/production/ScoutProductionSaveData.h"

class ButtonAction;

namespace Scout {

enum class AnimeStep : int32_t { Step_0, Step_1, Step_2, Step_3, Step_4, Step_5, Step_6 };

class ScoutProduction_1 : public ScoutDrawSceneBase {
 public:
  static constexpr const char* kSceneName = "scout_production";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutProduction";
  // A screen-wide tap catcher behind the buttons, so that a tap beside them reaches nothing.
  static constexpr const char* kTouchButtonTemplate = "prefabs/scout/scout_button";
  static constexpr const char* EXE_SCOUT_URL = "web/scout/exe_scout.php";
  static constexpr const char* ASSET_LOAD_KEY = "ScoutProduction";

  ScoutProduction_1();
  ~ScoutProduction_1() override;

  void InitScene() override;
  void StartScene() override;
  void UpdateAfter() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override { gotoNextScene(); }

  // Leaves for the result once; later calls do nothing.
  void gotoNextScene() { LeaveForResult(); }

  int32_t UpdateStep() const { return _updateStep; }
  int32_t LoadStep() const { return _loadStep; }
  bool IsLoadEnd() const { return _isLoadEnd; }
  bool IsSkip() const { return _is_skip; }
  ButtonAction* CorvoButton() const { return _buttonCorvo.get(); }
  ButtonAction* NextButton() const { return _buttonNext.get(); }
  engine::SceneObject* TouchButton() const { return _touch_button.get(); }
  ButtonAction* SkipButton() const { return _buttonSkip.get(); }
  Scout_0* GetScout_0() const { return _scout_0.get(); }
  Scout_1* GetScout_1() const { return _scout_1.get(); }
  Scout_2* GetScout_2() const { return _scout_2.get(); }

  // The response: result and cards into the game manager; the production entries in a
  // shuffled order. False when "skip_production" ends the parse.
  bool onGetPHPResonse(const Dict& response);

 private:
  engine::Routine sceneInitCoroutine();
  engine::Routine LoadSSPCoroutine();
  engine::Routine UpdateCoroutine();
  bool IsDrawReady() const override { return _isLoadEnd; }
  void StopProduction() override;
  void CountUse();
  void EndScout_2();
  void StartScout_2();

  engine::ObjRef<ButtonAction> _buttonSkip;
  engine::ObjRef<ButtonAction> _buttonCorvo;
  engine::ObjRef<ButtonAction> _buttonNext;
  engine::ObjRef<engine::SceneObject> _touch_button;
  bool _isLoadEnd = false;
  bool _is_skip = false;
  std::unique_ptr<ScoutPieceKit> _kit;
  std::unique_ptr<Scout_0> _scout_0;
  std::unique_ptr<Scout_1> _scout_1;
  std::unique_ptr<Scout_2> _scout_2;
  std::unique_ptr<Scout_3> _scout_3;
  std::unique_ptr<Scout_Atari_1> _scout_atari_1;
  engine::ObjRef<engine::SceneObject> _templates;
  std::shared_ptr<ProductionUniforms> _chara_uniform_mgr = std::make_shared<ProductionUniforms>();
  engine::RoutineHandle _loadCoroutine;
  engine::RoutineHandle _updateCoroutine;
  int32_t _loadStep = 0;
  int32_t _updateStep = 0;
  engine::Random _random;
};

}  // namespace Scout
