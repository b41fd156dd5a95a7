#pragma once

// The match scene "league_game2" on the scene framework: its manager takes the start response
// (held by the league select, else asked of the server with the continue request), builds the
// match on `LeagueGame2`, runs its requests on the request queue, steps it once a frame and
// leaves through the scene switch. Its layout holds the camera and the half-time skip and
// cancel dialogs; the rest of what the match shows is the presentation's, which attaches itself
// to the pitch, so the semi-automatic mode plays the same without a window.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/CommonManager.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/game/LeagueGameDialogs.h"
#include "match/scene/game/LeagueRequestRunner.h"

namespace LeagueGame2 {

class LeagueGame2Scene : public CommonManager {
 public:
  static constexpr const char* START_KEY = "exe_start_league";
  static constexpr const char* BGM_NAME = "bgm_0006";
  static constexpr float FADE_SPEED = 0.2f;
  // The scene's layout: its camera and its UI root with the scene's dialogs.
  static constexpr const char* SCENE_TEMPLATE = "League/LeagueGame2";
  static constexpr const char* ROOT_NAME = "LeagueGame2";
  static constexpr const char* UI_ITEM = "UIItem";

  explicit LeagueGame2Scene(int32_t platform_seed);
  ~LeagueGame2Scene() override;

  void InitScene() override;
  // Also hands back the continue request's answer: the frame updates only begin once the
  // scene has started.
  bool IsStartSceneOK() override;
  void StartScene() override;
  void UpdateAfter() override;
  // Keeps the user's speed choice on the device.
  void StartEndScene() override;
  // Releases the players' work assets and every asset of the match.
  void DestoryScene() override;
  std::optional<std::string> GetBGMName() override { return std::string(BGM_NAME); }
  // The cancel dialog of a normal match; in the tutorial match the back-to-title window, the
  // cut-ins paused while it is open.
  void BackButtonFuncSub() override;
  void CallbackBeforeBackButton() override;
  void OnBackButtonWindowCancelClose() override;

  // The match once the start response is in (none before InitScene).
  LeagueGame2* GetGame() { return _game.get(); }
  // Called for every finished event of the match (the match log); kept over the scene's life.
  void SetEventListener(std::function<void(const EventNode&)> listener);
  // Called as the match leaves the scene for the next one, while the match is still whole.
  void SetLeaveListener(std::function<void(const std::string& next_scene)> listener) {
    _on_leave = std::move(listener);
  }
  // Called with the match right before its start-up, where a screen sets what must be set
  // before it (the developer demo modes).
  void SetBeforeStartupListener(std::function<void(LeagueGame2&)> listener) {
    _before_startup = std::move(listener);
  }
  // Holds the match's start-up, once the start response is in, until `ready` holds: a screen
  // makes its layout meanwhile, a piece a frame, under the scene switch's cover. A start that
  // failed is not held. Null lets go.
  void SetStartGate(std::function<bool()> ready) { _start_gate = std::move(ready); }
  // The scene has set up its match's requests and not yet started it (its start may wait for
  // the server and the gate).
  bool IsWaitingToStart() const { return _is_init && !_is_started; }

 private:
  void OnAnswer(const std::string& key, const Dict* answer);
  // The scene's part of a confirmed cancel: the loading panel until the scene ends.
  void OnCancelConfirmed();

  int32_t _platform_seed;
  std::unique_ptr<LeagueRequestRunner> _runner;
  std::unique_ptr<LeagueGame2> _game;
  std::optional<Dict> _start_response;
  bool _is_start_failed = false;
  // The opening tutorial's match, decided as the scene starts.
  bool _is_tutorial_mode = false;
  // The match was built from the start response.
  bool _is_playing = false;
  bool _is_left = false;
  // Left through the back-to-title window: nothing is kept or sent on the way out.
  bool _is_back_button_scene_move = false;
  bool _is_end_req_loading_panel = false;
  std::unique_ptr<LeagueGameDialogs> _dialogs;
  std::function<void(const std::string&)> _on_leave;
  std::function<void(LeagueGame2&)> _before_startup;
  std::function<bool()> _start_gate;
  bool _is_init = false;
  bool _is_started = false;
};

// The scene's root object from its layout (a bare object, logged, when the layout is missing).
engine::SceneObject* CreateLeagueGame2SceneRoot();

// Releases every work asset of the match's players (both decks).
void ReleaseMatchAssets(const LeagueStartData& start);

// Registers "league_game2" on the current engine; the platform seed starts a fresh first half.
void RegisterLeagueGame2Scene(std::function<int32_t()> platform_seed);

}  // namespace LeagueGame2
