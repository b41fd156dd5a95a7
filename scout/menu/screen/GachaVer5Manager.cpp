#include "scout/menu/screen/GachaVer5Manager.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneID.h"
#include "core/scene/SceneManager.h"
#include "data/scout/ScoutPlayData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "startup/tutorial/SceneTutorialManager.h"

namespace {

constexpr const char* kResultTutorial = "scout_result_0505";
constexpr const char* kResultTutorialV5 = "scout_result_0505_v5";

}  // namespace

void GachaVer5Manager::InitScene() {
  const DateTime now = TimeManager::GetNowDateTime();
  const auto holder = SceneManager::GetInstance();
  const int32_t set_id = holder->_scout_init_id;
  holder->_scout_init_id = -1;
  const auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  game->InitFooterManager(kFooterType);
  _gachaVer5Controll = std::make_unique<GachaVer5Controll>();
  StartRoutine(_gachaVer5Controll->InitCoroutine(gameObject(), now, set_id, ASSET_KEY),
               "GachaVer5Init");
}

bool GachaVer5Manager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _gachaVer5Controll &&
         _gachaVer5Controll->IsLoadEnd();
}

void GachaVer5Manager::StartScene() {
  GameLib::GameMgr::GetInstance()->InitStartMenu();
  SceneTutorialManager::GetInstance()->SetUpdateFlg(false);
}

void GachaVer5Manager::UpdateAfter() {
  if (_gachaVer5Controll) _gachaVer5Controll->Update();
}

void GachaVer5Manager::DestoryScene() {
  if (_gachaVer5Controll) _gachaVer5Controll->Release();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  const auto game = GameLib::GameMgr::GetInstance();
  // Leaving for a draw other than the first scout: the result's tutorial has been seen.
  const auto& play = game->ScoutPlayData;
  if (play && play->_scout_id != GachaVer5DataManager::kSoraSetId) {
    const int32_t result = GameLib::SceneID::SceneNameToSceneID(kResultTutorial);
    const auto& seen = game->GetTutorialSceneData();
    const auto it = seen.find(result);
    if (it == seen.end() || it->second < 1) {
      game->SetTutorialSceneData(result, 1);
      game->SetTutorialSceneData(GameLib::SceneID::SceneNameToSceneID(kResultTutorialV5), 1);
    }
  }
  CommonManager::DestoryScene();
}

void GachaVer5Manager::BackButtonFuncSub() {
  if (_backButtonAction) {
    _backButtonAction();
    return;
  }
  CommonManager::BackButtonFuncSub();
}

GachaVer5Manager* CreateGachaVer5Scene() {
  engine::SceneObject* root = engine::Instantiate(GachaVer5Manager::kLayoutTemplate);
  if (!root) root = engine::CreateObject("CommonManager");
  root->SetName("GachaVer5Manager");
  return root->AddComponent<GachaVer5Manager>();
}

void RegisterScoutMenuScenes() {
  engine::RegisterScene(GachaVer5Manager::kSceneName, [] { CreateGachaVer5Scene(); });
}
