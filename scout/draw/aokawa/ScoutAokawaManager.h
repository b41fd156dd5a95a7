#pragma once

// The scene "scout_aokawa": the heroine-hosted scout. The hosting panel plays, the draw
// "web/scout/exe_scout_aokawa.php" runs, and the result shows in the scene: the portrait with
// her line, name and voice actor, the costume's bonuses and skill, the rarity emblem (the old
// rarity first when the draw raised it) and the first bonus. A retry draws again after the
// cost confirmation while draws are left; the end button goes back to "scout_ver5".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class AnimationCallback;
class ButtonAction;
class ConfirmBase;
class HttpLoader;
class NaviChara;
class NumericObj;
class RarityEmblem;
class SkillRarityEmblem;
class TextUnit;
namespace GameLib {
class ScoutPlayData;
}

namespace Gacha {

class ConfirmGacha;
class ScoutAokawaOmakeUnit;

class ScoutAokawaManager : public CommonManager {
 public:
  static constexpr const char* kSceneName = "scout_aokawa";
  static constexpr const char* kScoutScene = "scout_ver5";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutAokawa";
  static constexpr int32_t RESULT_NONE = -1;
  static constexpr int32_t RESULT_NEW = 0;
  static constexpr int32_t RESULT_RPT_UP = 1;
  static constexpr int32_t RESULT_RARITY_UP = 2;
  static constexpr const char* ASSET_KEY = "ScoutAokawaManager";
  static constexpr const char* EXE_SCOUT_URL = "web/scout/exe_scout_aokawa.php";
  static constexpr const char* kRefusedText = "The scout could not be drawn.";

  ScoutAokawaManager();
  ~ScoutAokawaManager() override;

  void InitScene() override;
  bool IsStartSceneOK() override { return _loaded; }
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;
  // Home while idle; nothing during a draw.
  void BackButtonFuncSub() override;

  void ParamInit();
  void ExeScoutRetry();
  void OpenError(const std::string& message);

  bool IsLoaded() const { return _loaded; }
  int32_t Result() const { return _result; }
  int32_t Error() const { return _error; }
  int32_t HostingStage() const { return _stage; }
  ButtonAction* RetryButton() const { return _button_retry.get(); }
  ButtonAction* EndButton() const { return _button_end.get(); }
  ConfirmGacha* Confirm() const { return _confirm_gacha.get(); }
  ConfirmBase* ErrorDialog() const { return _confirm_error.get(); }
  RarityEmblem* Emblem() const { return _rarity_emblem.get(); }
  NaviChara* Navi() const { return _navi_chara.get(); }

 private:
  engine::Routine ExeScoutStart(bool production);
  engine::Routine ExeScout();
  engine::Routine ExeResult(std::string line, std::vector<std::string> charas);
  void ShowCostume(int32_t chara_id, int32_t pose, int32_t costume);
  void ShowRarity();
  engine::Routine ShowOmake();
  void ShowLeft();
  GameLib::ScoutPlayData* Play() const;

  std::vector<std::string> _load_se = {"se_0113", "se_0115"};
  engine::ObjRef<ScoutAokawaOmakeUnit> _omake;
  engine::ObjRef<engine::SceneObject> _obj_start;
  engine::ObjRef<engine::Animator> _anim_start;
  engine::ObjRef<AnimationCallback> _anim_callback_start;
  engine::ObjRef<engine::SceneObject> _obj_result;
  engine::ObjRef<RarityEmblem> _rarity_emblem;
  engine::ObjRef<ButtonAction> _button_retry;
  engine::ObjRef<ButtonAction> _button_end;
  engine::ObjRef<NumericObj> _num_price;
  engine::ObjRef<NumericObj> _num_left_count;
  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<TextUnit> _text_name, _text_cv, _text_appearance_name;
  std::array<engine::ObjRef<TextUnit>, 4> _text_appearance_param;
  engine::ObjRef<TextUnit> _text_skill_name, _text_skill_cost;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
  engine::ObjRef<ConfirmGacha> _confirm_gacha;
  engine::ObjRef<ConfirmBase> _confirm_error;
  engine::ObjRef<engine::Animator> _anim_result;
  engine::ObjRef<AnimationCallback> _anim_callback_result;
  engine::ObjRef<AnimationCallback> _anim_callback_note;
  int32_t _result = RESULT_NONE;
  int32_t _error = -1;
  std::shared_ptr<HttpLoader> _http_loader;
  bool _loaded = false;
  bool _finish = false;
  int32_t _stage = -1;
};

}  // namespace Gacha
