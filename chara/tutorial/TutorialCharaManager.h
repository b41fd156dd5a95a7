// The scene "tutorial_chara", the opening's fifth stage: one heroine's status, a training, a
// present, a costume change and the costume help, page by page in a carousel, on the real
// character widgets in their tutorial mode. Only the heroine is fetched; the training, the
// present and the costume play prepared results and nothing is sent. Each end of the scene's
// tutorial overlay moves one step on; the last step ends the opening stage.
#pragma once

// Template properties (paths in "Prefabs/Tutorial/TutorialCharaManager"): "_scroll" (the
// carousel, five pages), per page the navigator "_N_navi_chara" and: "_1_chara_info";
// "_2_training_menu", "_2_button_training", "_2_confirm_training"; "_3_present_item";
// "_4_appearance"; "_4_confirm_help"; the background "_bg". The training result, present confirmation and present
// result dialogs are made at start from their own templates.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "chara/detail/training/TrainingOwner.h"
#include "core/scene/CommonManager.h"
#include "data/training/TrainingUserData.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class BGFromAssetBundle;
class ButtonAction;
class HttpLoader;
class NaviChara;
class ScrollControl;
namespace ItemManager {
class ItemData;
}
namespace StdChara {
class AppearanceUserData;
class CharaDataEx;
}  // namespace StdChara

namespace Chara {
class CharaAppearanceUnit;
class CharaItemUnit;
class CharaStatusInfo;
class CharaTrainingMenuUnit;
class ConfirmCharaHelp;
class ConfirmCharaPresent;
class ConfirmCharaResult;
class ConfirmCharaTraining;
class ConfirmCharaTrainingResult;
}  // namespace Chara

class TutorialCharaManager : public CommonManager, public Chara::TrainingOwner {
 public:
  static constexpr const char* SCENE_NAME = "tutorial_chara";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Tutorial/TutorialCharaManager";
  static constexpr const char* ASSET_CTRL_KEY = "TutorialCharaManager";
  static constexpr const char* REQUEST_KEY = "get_tutorial";
  static constexpr const char* REQUEST_PATH = "web/chara/get_tutorial.php";
  static constexpr const char* END_SCENARIO = "90010002";
  static constexpr int32_t kLastStep = 4;

  TutorialCharaManager();
  ~TutorialCharaManager() override;

  void InitScene() override;
  bool IsStartSceneOK() override { return _loaded; }
  void StartScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void EndSceneTutorial(const std::string& scene_name, int scene_num) override;
  void BackButtonFuncSub() override;
  void DestoryScene() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  // What the widgets call in tutorial mode, in place of their requests.
  void OpenConfirmTraining();
  void OpenConfirmTrainingResult(const GameLib::TrainingData::TrainingResult& result,
                                 const std::vector<std::string>& ssp_names) override;
  void OnItemUseCallback() override {}
  void OpenConfirmCharaPresent();
  void OpenConfirmCharaPresentResult();
  void ChangeAppearance();

  void StepNext();
  void InitStep();
  void UpdateTrainingState();
  void EndCharaTutorial();

  int32_t Step() const { return _step; }
  const std::shared_ptr<StdChara::CharaDataEx>& Card() const { return _chara_data; }
  const GameLib::TrainingData::TrainingResult& PreparedResult() const {
    return _training_result_data;
  }

  static constexpr int32_t _chara_id = 3001;
  static constexpr int32_t _menu = 1;
  static constexpr int32_t _present_item = 401;
  static constexpr int32_t _present_item_num = 1;
  static constexpr float _wait_time = 0.7f;

 private:
  engine::Routine DataRoutine();
  engine::Routine AppearanceRoutine();
  void ParamInit();
  void ShowCard(NaviChara* navi) const;

  std::shared_ptr<HttpLoader> _http_loader;
  bool _loaded = false;
  int32_t _step = 0;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  std::shared_ptr<GameLib::TrainingData::TrainingMenuContainer> _training_menu_container;
  GameLib::TrainingData::TrainingUserData _training_data;
  GameLib::TrainingData::TrainingResult _training_result_data;
  std::shared_ptr<const ItemManager::ItemData> _present_item_data;
  std::shared_ptr<StdChara::AppearanceUserData> _appearance_data;

  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<BGFromAssetBundle> _bg;
  std::array<engine::ObjRef<NaviChara>, 4> _navi_chara;
  engine::ObjRef<Chara::CharaStatusInfo> _1_chara_info;
  engine::ObjRef<Chara::CharaTrainingMenuUnit> _2_training_menu;
  engine::ObjRef<ButtonAction> _2_button_training;
  engine::ObjRef<Chara::ConfirmCharaTraining> _2_confirm_training;
  engine::ObjRef<Chara::ConfirmCharaTrainingResult> _2_confirm_result;
  engine::ObjRef<Chara::CharaItemUnit> _3_present_item;
  engine::ObjRef<Chara::ConfirmCharaPresent> _3_confirm_present;
  engine::ObjRef<Chara::ConfirmCharaResult> _3_confirm_result;
  engine::ObjRef<Chara::CharaAppearanceUnit> _4_appearance;
  engine::ObjRef<Chara::ConfirmCharaHelp> _4_confirm_help;
};

void RegisterTutorialCharaScene();
