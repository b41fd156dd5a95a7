#pragma once

// The match scene manager: owns one match for the life of a scene load. It takes the start
// response, builds both sides (slot order, in-match ids, formations), restores a saved match,
// plays the half on the turn loop, saves at every turn start, and at the end of a half sends
// the first-half or result request and leaves for the next scene; the back key opens the
// cancel dialog and a confirmed cancel abandons the match. It also owns what the screen shows
// of the match (speed, action points, sounds, commentary, cut-in stage: `LeagueGame2Parts`).
// Headless: requests, scene changes and the error panel go through the hooks the screen (or a
// test) gives.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "match/scene/LeaguePKProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueTurnLoop.h"
#include "match/scene/commentary/LeagueSpTalk.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/demo/DemoPlayerRoutine.h"
#include "match/scene/game/HalfTimeSkipDlg.h"
#include "match/scene/game/LeagueAssetLoad.h"
#include "match/scene/game/LeagueGame2Parts.h"
#include "match/scene/game/LeagueUniformCache.h"
#include "match/scene/save/LeagueSaveData.h"
#include "match/scene/sound/LeagueStartupSe.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "match/scene/start/LeagueSceneObjects.h"
#include "match/scene/start/LeagueStartData.h"
#include "match/scene/start/LeagueUniforms.h"
#include "match/scene/tutorial/LeagueTutorialMatch.h"
#include "match/scene/tutorial/TutorialViewSlot.h"

namespace LeagueGame2 {

class LeagueGame2 {
 public:
  static constexpr const char* ASSET_KEY = "LeagueGame2";
  static constexpr const char* SCENE_HALFTIME = "league_game_halftime2";
  static constexpr const char* SCENE_RESULT = "league2_result";
  static constexpr const char* SCENE_HOME = "ownerroom";
  // The master files could not be read, or the start response is malformed.
  static constexpr int32_t START_ERROR_ID = 2000;
  static const char* GetSceneName() { return "league_game2"; }

  struct Hooks {
    // Posts a request; a save is fire-and-forget, the others are answered through OnResponse.
    std::function<void(const std::string& path, const std::string& key, Dict fields, bool is_save)>
        post;
    std::function<void(const std::string& scene)> load_level;
    // The error panel whose button leads back to the boot scene.
    std::function<void(int32_t error_id, const std::string& why)> error_panel_goto_top;
    // The central manager's league state: 5 on the way to the result, -1 after a cancel.
    std::function<void(int32_t league_state)> set_league_state;
    // The answer of the result request, handed over before the result scene is loaded.
    std::function<void(const Dict& answer)> result_answer;
  };
  static constexpr int32_t LEAGUE_STATE_RESULT = 5;
  static constexpr int32_t LEAGUE_STATE_NONE = -1;

  // The platform seed is the start seed of a fresh first half; the settings are the user's
  // local speed and sound choices.
  LeagueGame2(Hooks hooks, int32_t platform_seed, int32_t user_id,
              LeagueGame2Settings settings = {});
  ~LeagueGame2();

  // Where the match's local files lie and their password (the scene gives the response
  // password of every installed master); without a folder the file steps are left out (the
  // built-in enemy uniform map applies, no command files).
  void SetLocalFiles(std::string install_folder, std::string password) {
    _install_folder = std::move(install_folder);
    _password = std::move(password);
  }
  const std::string& GetInstallFolder() const { return _install_folder; }
  const std::string& GetPassword() const { return _password; }
  // The start-up chain from the start response: false when it stopped (error panel shown, or
  // the skip mode went straight to the result scene); the loading state is then left.
  bool Startup(const Dict& response, bool is_tutorial_mode);
  bool IsSetup() const {
    return _loop != nullptr || _tutorial != nullptr || IsDemoPlayerMode(_demo_player_mode);
  }
  // One frame of the half, of that much game time (timed waits count it); true once the
  // scene has been left (next scene or cancel).
  bool Step(float frame_seconds = EventLeague::DEFAULT_FRAME_SECONDS);
  // The answer to a request posted with a key (a failed one is none).
  void OnResponse(const std::string& key, const Dict* answer);

  // The end of the first half played on in place: the second half in the same scene.
  void Restart_SecondHalfGame();
  // The local settings of the half-time skip dialog: whether it is offered, its countdown.
  void SetHalfTimeWnd(bool is_offered, int32_t seconds) {
    _is_half_time_wnd = is_offered;
    _half_time_wnd_time = seconds;
  }
  // The screen's uniform cache, unset (nullptr) by the screen before it goes: the match's
  // uniforms (`GetUniformLoadList`) are requested and their load started at once; the scene's
  // end releases them. Headless there is none.
  void SetUniformCache(LeagueUniformCache* cache);
  bool IsUniformLoadEnd() const { return _uniform_cache == nullptr || _uniform_cache->IsLoadEnd(); }
  void ReleaseUniforms() {
    if (_uniform_cache) _uniform_cache->ReleaseAll();
  }
  // The screen's asset loader, unset (nullptr) by the screen before it goes: the start's loads
  // (`GetLeagueAssetLoadList`) are started under ASSET_KEY at once and no frame of the match
  // is played until they have ended. Headless there is none.
  void SetAssetLoad(LeagueAssetLoad* load);
  bool IsAssetLoadEnd() const { return _asset_load == nullptr || _asset_load->IsLoadEnd(); }
  void ReleaseAssetLoads() {
    if (_asset_load) _asset_load->Release(ASSET_KEY);
  }
  // The colours both sides wear.
  UniformColorTypes GetUniformColorTypes() const;
  // Whether a scene still has a scene tutorial to show (none without the check): the skip
  // dialog is not offered while the half-time scene has one.
  void SetSceneTutorialCheck(std::function<bool(const std::string& scene)> check) {
    _is_scene_have_tutorial = std::move(check);
  }
  // The dialog while it is open after the first half.
  HalfTimeSkipDlg* GetHalfTimeSkipDlg() { return _half_time_dlg.get(); }
  // The shoot-out while it is played after a level second half (its skip ends it).
  LeaguePKProc* GetPKProc() { return _pk_proc.get(); }
  // The goals of the shoot-out's kicks, the user's side first; none without a shoot-out.
  struct PKScore {
    int32_t user = 0;
    int32_t opponent = 0;
  };
  const std::optional<PKScore>& GetPKScore() const { return _pk_score; }
  // The user won: the score, else the shoot-out (known once the result request is out).
  bool IsUserWin() const { return _is_user_win; }
  // The tutorial match's overlays and screen parts, whenever the screen is there (none: no
  // window, every overlay closes at once).
  void SetTutorialView(LeagueTutorialMatch::View view) {
    _tutorial_view.Set(view.overlay, view.screen);
  }
  // The tutorial match, which plays in place of the turn loop in tutorial mode.
  LeagueTutorialMatch* GetTutorial() { return _tutorial.get(); }
  // The scene's own demo player mode, set before Startup; it holds only in developer builds
  // (elsewhere every mode is a normal match). The demo player plays through the stage; the
  // fate player hands the scene to the screen's fate tool. No tutorial in either.
  void SetDemoPlayerMode(DEMO_PLAYER_MODE configured, DemoPlayerStage* stage,
                         std::function<void()> start_fate_tool);
  DEMO_PLAYER_MODE GetDemoPlayerMode() const { return _demo_player_mode; }

  // Back key: opens the cancel dialog (the cut-ins pause while it is open), or closes it when
  // open.
  void BackButtonFuncSub();
  bool IsCancelDlgOpen() const { return _is_cancel_dlg_open; }
  // "btn_no", "btn_close" and the back key of the open dialog: the cut-ins go on.
  void CloseCancelDlg();
  // "btn_yes" of the cancel dialog: the cut-in is dropped, the half stops and the cancel
  // request goes out; the home scene follows its answer.
  void ConfirmCancel();

  // Sends a save of the current state (the ball's side kicks off a restarted turn) and puts the
  // live match on what a resume from it restores.
  void SendSaveData(const EventNode* now_event);

  // The pitch and start data exist once Startup has succeeded.
  LeaguePitch& GetPitch() { return *_pitch; }
  const EnemyUniformMapList& GetEnemyUniformMap() const { return _enemy_uniform_map; }
  // The command files in read order, each as read (none when missing or unreadable), for the
  // cut-in data of the screen.
  const std::vector<LocalTable>& GetCmdData() const { return _cmd_data; }
  const LeagueStartData& GetStartData() const { return *_start; }
  const LoadSaveResult& GetLoadSaveResult() const { return _load_save; }
  // Speed, action points, sounds, commentary and the current cut-in, for the screen.
  LeagueGame2Parts& GetParts() { return _parts; }
  // The players' speech scene; the screen gives it its stage.
  LeagueSpTalk& GetSpTalk() { return _sp_talk; }
  // The screen's layout, given once the match is built: its objects are looked up and set up
  // for the match (a missing one is skipped). Headless there is none.
  void SetSceneLayout(const LeagueSceneLayout& layout);
  const LeagueSceneObjects& GetSceneObjects() const { return _scene_objects; }
  // Called once the match is built, before its first step: where a screen attaches.
  void SetStartupListener(std::function<void()> listener) { _on_startup = std::move(listener); }
  // Called for every finished event (the match log).
  void SetEventListener(std::function<void(const EventNode&)> listener) {
    _on_event_end = std::move(listener);
  }
  // The screen's own steps around each event (none headless). The screen attaches after the
  // first run is built, so the runs ask for these each time.
  struct ScreenHooks {
    // After each event: the screen's command list is hidden and emptied.
    std::function<void()> clear_command_list;
    // The substitution window: while it is open the next event waits and the running cut-in's
    // animations pause.
    std::function<bool()> is_member_change_window_open;
    std::function<void(bool)> set_ssp_view_pause;
    // Before each event the dribble-joint cut-in ends; when the turn counter steps or a goal's
    // answer sets the score the score board follows.
    std::function<void()> end_dribble_joint_demo;
    std::function<void()> refresh_score_board;
  };
  void SetScreenHooks(ScreenHooks hooks) { _screen_hooks = std::move(hooks); }

 private:
  bool Fail(const std::string& why);
  bool LoadLocalFiles();
  bool BuildSides(const Dict& response);
  // The event runs' hooks shared by the half and the shoot-out.
  LeagueEventProc::Hooks MakeEventHooks();
  void StartTurnLoop();
  void StartTutorial();
  void StartDemoPlayer();
  // The start-up's sound loads: the scene's own sounds and the cut-ins' (`_cmd_data`).
  void StartSceneSe();
  // The result request; the scene is left once it is answered.
  void SendResult();
  // The turn loop's frame; true once the half is over.
  bool Update_GameProc();
  // The developer demo player's frame.
  void Update_GameProc_DemoPlayer();
  void OnHalfEnd();
  void StartPK();
  bool StepPK();
  void GotoNextScene();
  void StepHalfTimeSkipDlg(float frame_seconds);
  void SendFirstHalf();
  void Post(const char* path, const std::string& key, Dict fields, bool is_save);
  // The live match goes on from the record of a save form as the server keeps it (its text),
  // as a resume from it would.
  void PutOnSentRecord(const Dict& form);
  // The goal request's record, which the server resumes from too, replaying the goal: the one
  // the goal's save took before the goal ran replays it as it went (one taken now would draw
  // the goal's outcome again); the ball's side is the scorer's.
  Dict TakeGoalRecord(const EventNode& goal, bool is_player_ball);

  Hooks _hooks;
  int32_t _platform_seed;
  int32_t _user_id;
  std::string _install_folder;
  std::string _password;
  EnemyUniformMapList _enemy_uniform_map;
  std::vector<LocalTable> _cmd_data;
  std::optional<LeagueStartData> _start;
  std::unique_ptr<LeaguePitch> _pitch;
  LeagueGame2Parts _parts;
  LeagueSpTalk _sp_talk{_parts.GetGameSpeed()};
  // From the start-up's sound loads to the scene's end, which lets the sounds go.
  std::unique_ptr<LeagueStartupSe> _startup_se;
  LeagueSceneObjects _scene_objects;
  std::unique_ptr<LeagueTurnLoop> _loop;
  TutorialViewSlot _tutorial_view;
  std::unique_ptr<LeagueTutorialMatch> _tutorial;
  DEMO_PLAYER_MODE _demo_player_mode = DEMO_PLAYER_MODE::NONE;
  DemoPlayerStage* _demo_player_stage = nullptr;
  std::function<void()> _start_fate_tool;
  std::unique_ptr<DemoPlayerRoutine> _demo_player;
  FormationSlots _player_slots{};
  FormationSlots _enemy_slots{};
  FormationSlots _second_half_player_slots{};
  FormationSlots _second_half_enemy_slots{};
  LoadSaveResult _load_save;
  std::function<void(const EventNode&)> _on_event_end;
  std::function<void()> _on_startup;
  ScreenHooks _screen_hooks;
  // The holder the last event save was taken with, until the event run takes it.
  std::optional<const Chara*> _save_ball_chara;
  // The last save's record when it was a goal's, for that goal's request.
  std::optional<Dict> _goal_save_record;
  // Takes the goal request's answer (none for a failed one).
  std::function<void(const Dict*)> _goal_answer;
  bool _is_halftime_skip = false;
  bool _is_half_time_wnd = true;
  int32_t _half_time_wnd_time = 5;
  std::unique_ptr<HalfTimeSkipDlg> _half_time_dlg;
  std::unique_ptr<LeaguePKProc> _pk_proc;
  bool _is_cancel_dlg_open = false;
  // The scene has been left; what is left is waiting for the last answer.
  bool _is_scene_left = false;
  // The server refused the result: the hand-off has started the way home.
  bool _is_result_refused = false;
  std::string _waiting_key;
  std::string _next_scene;
  // The user won the match (the score, else the shoot-out), for the analytics at its end.
  bool _is_user_win = false;
  std::optional<PKScore> _pk_score;
  std::function<bool(const std::string&)> _is_scene_have_tutorial;
  LeagueUniformCache* _uniform_cache = nullptr;
  LeagueAssetLoad* _asset_load = nullptr;
};

}  // namespace LeagueGame2
