#pragma once

// The `--match` run: once the home scene is at rest after the login, starts a league match in
// the semi-automatic mode with the league select's start request (deck 1, the sample league)
// and lets the match scene play it to the end; every finished event goes to the match log,
// and the run is over once the match leaves for its result. A first half that leads to the
// half-time scene waits there until the line-up is sent, then the second half goes on. Shown
// in a window, the game goes on after the run as after a player's match.

#include <functional>
#include <memory>
#include <string>

#include "match/scene/LeagueEventLog.h"

namespace app {

struct MatchRunOptions {
  // The first half always leads to the half-time scene (the half-time window is off).
  bool halftime = false;
  // At half time the run presses the go-to-game button itself once the scene is ready.
  bool press_go_to_game = false;
  // Shown in a window: a player is there, so the game goes on after the match as a player's
  // does (the result scene, then home) and an error panel is the player's to answer (a retry,
  // or a failed half-time recovery that leaves the match at half time), not the run's end.
  bool shown = false;
};

class MatchRun {
 public:
  using Options = MatchRunOptions;

  // The semi-automatic mode: the players' AI picks every command.
  static constexpr int32_t PLAY_MODE = 1;
  static constexpr int32_t LEAGUE_ID = 1;
  static constexpr int32_t DIVISION_ID = 1;

  // `on_event` hears each line of the match log as its event ends.
  explicit MatchRun(std::function<void(const std::string& line)> on_event = nullptr,
                    Options options = {})
      : _on_event(std::move(on_event)), _options(options) {}

  // Once a frame.
  void Tick();
  // Left for the result scene.
  bool IsOver() const { return _state == State::OVER; }
  // The start failed, or (not shown) an error panel stopped the run.
  bool IsFailed() const { return _state == State::FAILED; }
  bool IsShown() const { return _options.shown; }
  const std::string& GetLog() const { return _log_text; }
  // "user-opponent" as the match ended, with the shoot-out's goals after a level score
  // ("0-0, shoot-out 4-3").
  const std::string& GetFinalScore() const { return _final_score; }
  // The run is at half time (from the first half's end until the match scene is back).
  bool IsAtHalfTime() const { return _state == State::HALFTIME; }
  // Whether the user's side won (by the score, else by the shoot-out).
  bool IsUserWin() const { return _is_user_win; }
  // "final score 2-1: won" or "final score 0-0, shoot-out 4-3: lost".
  std::string GetResultLine() const;
  const std::string& GetFailure() const { return _failure; }

 private:
  enum class State { HOME, STARTING, PLAYING, HALFTIME, OVER, FAILED };
  void Fail(std::string why);
  void Submit();
  void Attach();
  void TickHalfTime();

  std::function<void(const std::string&)> _on_event;
  Options _options;
  State _state = State::HOME;
  // The log of the match scene on screen; a half-time visit keeps the first half's text.
  std::unique_ptr<LeagueGame2::LeagueEventLog> _log;
  std::string _first_half_log;
  bool _halftime_seen = false;
  bool _go_to_game_pressed = false;
  std::string _log_text;
  std::string _final_score;
  bool _is_user_win = false;
  std::string _failure;
};

// Ticks `run` on the current engine every frame; once it is over or failed, `on_end` hears it
// (once) and, unless the match is shown, the engine quits.
void InstallMatchRun(const std::shared_ptr<MatchRun>& run,
                     std::function<void(const MatchRun&)> on_end = nullptr);

}  // namespace app
