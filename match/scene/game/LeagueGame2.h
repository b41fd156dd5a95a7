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
#include "match/scene/game/HalfTimeSkipDlg.h"
#include "match/scene/game/LeagueGame2Parts.h"
#include "match/scene/save/LeagueSaveData.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "match/scene/start/LeagueStartData.h"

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
  };
  static constexpr int32_t LEAGUE_STATE_RESULT = 5;
  static constexpr int32_t LEAGUE_STATE_NONE = -1;

  // The platform seed is the start seed of a fresh first half; the settings are the user's
  // local speed and sound choices.
  LeagueGame2(Hooks hooks, int32_t platform_seed, int32_t user_id,
              LeagueGame2Settings settings = {});
  ~LeagueGame2();

  // Where the match's local files lie and their password; without a folder the file steps
  // are left out (the built-in enemy uniform map applies, no command files).
  void SetLocalFiles(std::string install_folder, std::string password) {
    _install_folder = std::move(install_folder);
    _password = std::move(password);
  }
  const std::string& GetInstallFolder() const { return _install_folder; }
  const std::string& GetPassword() const { return _password; }
  // The start-up chain from the start response: false when it stopped (error panel shown, or
  // the skip mode went straight to the result scene); the loading state is then left.
  bool Startup(const Dict& response, bool is_tutorial_mode);
  bool IsSetup() const { return _loop != nullptr; }
  // One frame of the half; true once the scene has been left (next scene or cancel).
  bool Step();
  // The answer to a request posted with a key (a failed one is none).
  void OnResponse(const std::string& key, const Dict* answer);

  // The end of the first half played on in place: the second half in the same scene.
  void Restart_SecondHalfGame();
  // The local settings of the half-time skip dialog: whether it is offered, its countdown.
  void SetHalfTimeWnd(bool is_offered, int32_t seconds) {
    _is_half_time_wnd = is_offered;
    _half_time_wnd_time = seconds;
  }
  // The dialog while it is open after the first half.
  HalfTimeSkipDlg* GetHalfTimeSkipDlg() { return _half_time_dlg.get(); }
  // The shoot-out while it is played after a level second half (its skip ends it).
  LeaguePKProc* GetPKProc() { return _pk_proc.get(); }

  // Back key: opens the cancel dialog, or closes it when open.
  void BackButtonFuncSub();
  bool IsCancelDlgOpen() const { return _is_cancel_dlg_open; }
  // "btn_yes" of the cancel dialog.
  void ConfirmCancel();

  // Sends a save of the current state; the ball's side kicks off a restarted turn.
  void SendSaveData(const EventNode* now_event);

  // The pitch and start data exist once Startup has succeeded.
  LeaguePitch& GetPitch() { return *_pitch; }
  const EnemyUniformMap& GetEnemyUniformMap() const { return _enemy_uniform_map; }
  // The command files in read order, each as read (none when missing or unreadable), for the
  // cut-in data of the screen.
  const std::vector<LocalTable>& GetCmdData() const { return _cmd_data; }
  const LeagueStartData& GetStartData() const { return *_start; }
  const LoadSaveResult& GetLoadSaveResult() const { return _load_save; }
  // Speed, action points, sounds, commentary and the current cut-in, for the screen.
  LeagueGame2Parts& GetParts() { return _parts; }
  // Called once the match is built, before its first step: where a screen attaches.
  void SetStartupListener(std::function<void()> listener) { _on_startup = std::move(listener); }
  // Called for every finished event (the match log).
  void SetEventListener(std::function<void(const EventNode&)> listener) {
    _on_event_end = std::move(listener);
  }

 private:
  bool Fail(const std::string& why);
  bool LoadLocalFiles();
  bool BuildSides(const Dict& response);
  // The event runs' hooks shared by the half and the shoot-out.
  LeagueEventProc::Hooks MakeEventHooks();
  void StartTurnLoop();
  void OnHalfEnd();
  void StartPK();
  bool StepPK();
  void LeaveScene();
  void StepHalfTimeSkipDlg();
  void SendFirstHalf();
  void Post(const char* path, const std::string& key, Dict fields, bool is_save);

  Hooks _hooks;
  int32_t _platform_seed;
  int32_t _user_id;
  std::string _install_folder;
  std::string _password;
  EnemyUniformMap _enemy_uniform_map;
  std::vector<LocalTable> _cmd_data;
  std::optional<LeagueStartData> _start;
  std::unique_ptr<LeaguePitch> _pitch;
  LeagueGame2Parts _parts;
  std::unique_ptr<LeagueTurnLoop> _loop;
  FormationSlots _player_slots{};
  FormationSlots _enemy_slots{};
  FormationSlots _second_half_player_slots{};
  FormationSlots _second_half_enemy_slots{};
  LoadSaveResult _load_save;
  std::function<void(const EventNode&)> _on_event_end;
  std::function<void()> _on_startup;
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
  std::string _waiting_key;
  std::string _next_scene;
};

}  // namespace LeagueGame2
