// The match scene's manager on the scene framework.

#include "match/scene/game/LeagueGame2Scene.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueResultHandOff.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/tutorial/LeagueTutorial.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "match/sim/Chara.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace LeagueGame2 {
namespace {

// The tutorial's back-to-title window shows over the tutorial's own sprites.
constexpr const char* TUTORIAL_LAYER = "TutorialSprite";

}  // namespace

LeagueGame2Scene::LeagueGame2Scene(int32_t platform_seed) : _platform_seed(platform_seed) {}

LeagueGame2Scene::~LeagueGame2Scene() = default;

void LeagueGame2Scene::InitScene() {
  _is_init = true;
  _runner = std::make_unique<LeagueRequestRunner>(
      [this](const std::string& key, const Dict* answer) { OnAnswer(key, answer); });
  LeagueGame2::Hooks hooks{
      .post = [this](const std::string& path, const std::string& key, Dict fields,
                     bool is_save) { _runner->Post(path, key, std::move(fields), is_save); },
      .load_level =
          [this](const std::string& scene) {
            _is_left = true;
            if (_on_leave) _on_leave(scene);
            FadeManager::GetInstance()->LoadLevel(scene, FADE_SPEED, -FADE_SPEED, false);
          },
      .error_panel_goto_top =
          [](int32_t error_id, const std::string& why) {
            engine::LogError("league_game2: " + why);
            GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_gotoTop(error_id, nullptr);
          },
      .set_league_state =
          [](int32_t state) { GameLib::GameMgr::GetInstance()->SetLeagueState(state); },
      .result_answer =
          [](const Dict& answer) { LeagueResultHandOff::Get().SetLeagueResultDBData(answer); }};
  // The user's own match choices, kept on the device.
  const GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
  _game = std::make_unique<LeagueGame2>(
      std::move(hooks), _platform_seed, UserData::GetUserId(),
      LeagueGame2Settings{local._league_hi_speed_mode, local._league_light_sound_mode});
  _game->SetHalfTimeWnd(local._league_is_half_time_wnd, local._league_half_time_wnd_time);
  // The match's masters and command files come from the asset server like every master file,
  // under the response password.
  _game->SetLocalFiles(Common::GetInstallDirPath(), Common::RESPONSE_ENCRYPT_STR());
  // Fixed here for the scene's life; a developer demo mode set later still plays no tutorial.
  _is_tutorial_mode = IsTutorialModeAtStart(TutorialHooks::Get(), DEMO_PLAYER_MODE::NONE);
  if (_is_tutorial_mode) {
    // The opening's match is the server's own: a held response is neither taken nor emptied.
    _runner->Post(LeagueRequestPath::START_TUTORIAL, START_KEY, Dict{}, false);
    return;
  }
  if (League2Select::League2SelectHolder::IsSubmitRespons()) {
    _start_response = League2Select::League2SelectHolder::GetSubmitRespons();
    League2Select::League2SelectHolder::ClearSubmitRespons();
    return;
  }
  _runner->Post(LeagueRequestPath::START_CONTINUE, START_KEY, Dict{}, false);
}

void LeagueGame2Scene::OnAnswer(const std::string& key, const Dict* answer) {
  if (key != START_KEY) {
    if (_game) _game->OnResponse(key, answer);
    return;
  }
  // A failed start request has shown its own error panel already.
  if (answer)
    _start_response = *answer;
  else
    _is_start_failed = true;
}

bool LeagueGame2Scene::IsStartSceneOK() {
  if (!_start_response && !_is_start_failed && _runner) _runner->Update();
  if (_is_start_failed) return true;
  return _start_response.has_value() && (!_start_gate || _start_gate());
}

void LeagueGame2Scene::StartScene() {
  _is_started = true;
  if (!_start_response) return;
  if (_before_startup) _before_startup(*_game);
  // A start that stops has shown its error panel or left for the result scene.
  _is_playing = _game->Startup(*_start_response, _is_tutorial_mode);
  if (!_is_playing) return;
  engine::SceneObject* ui_item = gameObject()->Find(UI_ITEM);
  _game->SetSceneLayout({.ui_item = ui_item});
  _dialogs = std::make_unique<LeagueGameDialogs>(*_game, ui_item, [this] { OnCancelConfirmed(); });
}

void LeagueGame2Scene::OnCancelConfirmed() {
  // Nothing is kept or sent on the way out, and the back key rests until the scene switch
  // gives it back in the home scene.
  _is_back_button_scene_move = true;
  GameLib::GameMgr& mgr = *GameLib::GameMgr::GetInstance();
  mgr.StartLoadingPanel();
  _is_end_req_loading_panel = true;
  if (BackButtonCtrl* back = mgr.GetBackButtonCtrl()) back->SetEnableBackButton(false);
}

void LeagueGame2Scene::UpdateAfter() {
  if (_runner) _runner->Update();
  // Between the halves the turn loop is gone but the match goes on (the skip dialog).
  if (_game && _is_playing && !_is_left) _game->Step(engine::Time::deltaTime());
  if (_dialogs) _dialogs->Update();
}

void LeagueGame2Scene::StartEndScene() {
  CommonManager::StartEndScene();
  // A start that stopped played nothing to remember.
  if (!_game || !_is_playing || _is_back_button_scene_move) return;
  GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
  local._league_hi_speed_mode = _game->GetParts().GetGameSpeed().IsHiSpeedMode();
  if (!local.Save()) engine::LogError("league_game2: the local settings were not saved");
}

void LeagueGame2Scene::DestoryScene() {
  if (_is_end_req_loading_panel) {
    _is_end_req_loading_panel = false;
    GameLib::GameMgr::GetInstance()->EndLoadingPanel();
  }
  _dialogs.reset();
  if (_game && _is_playing) {
    ReleaseMatchAssets(_game->GetStartData());
    _game->ReleaseUniforms();
    _game->ReleaseAssetLoads();
  }
  _game.reset();
  _runner.reset();
  CommonManager::DestoryScene();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(LeagueGame2::ASSET_KEY);
}

void ReleaseMatchAssets(const LeagueStartData& start) {
  GameLib::GameAssetMgr& assets = *GameLib::GameAssetMgr::GetInstance();
  for (const auto* deck : {&start._tgt_deck, &start._my_deck}) {
    for (const auto& card : *deck) {
      // Every work key of the player: the key of seed 0 without its seed digit.
      std::string key = Chara::GetWorkAssetCtrlKey(card->GetLeagueManId(), 0);
      key.pop_back();
      assets.ReleaseAsset_LeftHandMatch(key);
    }
  }
}

void LeagueGame2Scene::BackButtonFuncSub() {
  if (!_game || !_is_playing) return;
  if (!_game->GetPitch().IsTutorial()) {
    _game->BackButtonFuncSub();
    if (_dialogs) _dialogs->Update();
    return;
  }
  _game->GetParts().GetCutInStage().PauseDemo(true);
  WindowBackToTitle* window = WindowBackToTitle::CreateOpen(this);
  if (window == nullptr) {
    _game->GetParts().GetCutInStage().PauseDemo(false);
    return;
  }
  const int layer = engine::Layers::NameToLayer(TUTORIAL_LAYER);
  if (layer >= 0) CommonScene::SetLayer2(window->gameObject(), layer);
}

void LeagueGame2Scene::CallbackBeforeBackButton() {
  CommonManager::CallbackBeforeBackButton();
  _is_back_button_scene_move = true;
}

void LeagueGame2Scene::OnBackButtonWindowCancelClose() {
  CommonManager::OnBackButtonWindowCancelClose();
  if (_game && _is_playing && _game->GetPitch().IsTutorial()) {
    _game->GetParts().GetCutInStage().PauseDemo(false);
  }
}

void LeagueGame2Scene::SetEventListener(std::function<void(const EventNode&)> listener) {
  if (_game) _game->SetEventListener(std::move(listener));
}

engine::SceneObject* CreateLeagueGame2SceneRoot() {
  engine::SceneObject* root = engine::Instantiate(LeagueGame2Scene::SCENE_TEMPLATE);
  if (root == nullptr) {
    engine::LogError("league_game2: the scene layout does not load; the match shows nothing");
    return engine::CreateObject(LeagueGame2Scene::ROOT_NAME);
  }
  root->SetName(LeagueGame2Scene::ROOT_NAME);
  return root;
}

void RegisterLeagueGame2Scene(std::function<int32_t()> platform_seed) {
  engine::RegisterScene(LeagueGame2::GetSceneName(), [platform_seed] {
    CreateLeagueGame2SceneRoot()->AddComponent<LeagueGame2Scene>(platform_seed());
  });
}

}  // namespace LeagueGame2
