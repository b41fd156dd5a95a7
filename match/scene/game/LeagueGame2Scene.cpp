// The match scene's manager on the scene framework.

#include "match/scene/game/LeagueGame2Scene.h"

#include "core/game/GameMgr.h"
#include "data/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "ui/scene/FadeManager.h"

namespace LeagueGame2 {

LeagueGame2Scene::LeagueGame2Scene(int32_t platform_seed) : _platform_seed(platform_seed) {}

LeagueGame2Scene::~LeagueGame2Scene() = default;

void LeagueGame2Scene::InitScene() {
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
          [](int32_t state) { GameLib::GameMgr::GetInstance()->SetLeagueState(state); }};
  _game = std::make_unique<LeagueGame2>(std::move(hooks), _platform_seed, UserData::GetUserId());
  _game->SetLocalFiles(Common::GetInstallDirPath(), Common::DES_PASS());
  if (League2Select::Main_League2Select::IsSubmitRespons()) {
    _start_response = League2Select::Main_League2Select::GetSubmitRespons();
    League2Select::Main_League2Select::ClearSubmitRespons();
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
  return _start_response.has_value() || _is_start_failed;
}

void LeagueGame2Scene::StartScene() {
  if (!_start_response) return;
  // A start that stops has shown its error panel or left for the result scene.
  _is_playing = _game->Startup(*_start_response, false);
}

void LeagueGame2Scene::UpdateAfter() {
  if (_runner) _runner->Update();
  // Between the halves the turn loop is gone but the match goes on (the skip dialog).
  if (_game && _is_playing && !_is_left) _game->Step();
}

void LeagueGame2Scene::DestoryScene() {
  _game.reset();
  _runner.reset();
  CommonManager::DestoryScene();
}

void LeagueGame2Scene::BackButtonFuncSub() {
  if (_game && _is_playing) _game->BackButtonFuncSub();
}

void LeagueGame2Scene::SetEventListener(std::function<void(const EventNode&)> listener) {
  if (_game) _game->SetEventListener(std::move(listener));
}

void RegisterLeagueGame2Scene(std::function<int32_t()> platform_seed) {
  engine::RegisterScene(LeagueGame2::GetSceneName(), [platform_seed] {
    engine::SceneObject* root = engine::CreateObject("LeagueGame2");
    root->AddComponent<LeagueGame2Scene>(platform_seed());
  });
}

}  // namespace LeagueGame2
