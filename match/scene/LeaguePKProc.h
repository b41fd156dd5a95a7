#pragma once

// The penalty shoot-out after a level second half: the kicks computed at once, reported, then
// played back kick by kick as shoot-out events through queue runs, until the end or a skip;
// at the end the result caption shows for three seconds. Stepped once per frame; it waits for
// the screen's shoot-out pictures before the first kick, and without a window it never waits.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match/scene/LeagueEventProc.h"
#include "match/sim/event/SecondsWait.h"
#include "match/sim/pk/PKManager.h"

namespace LeagueGame2 {

class LeaguePitch;

class LeaguePKProc {
 public:
  // The closing captions of a shoot-out the user's side won or lost, with their sounds.
  static constexpr const char* CALL_WIN = "pk_call01";
  static constexpr const char* CALL_LOSE = "pk_call02";
  static constexpr float FINISH_SECONDS = 3.0f;

  // The scene's parts the finish uses: its sound effects and its current cut-in.
  struct Scene {
    std::function<void(const std::string& se_name)> play_se;
    std::function<void()> clear_now_demo;
  };

  // report sends the kick list ("pk_result") with the match result; it may be empty.
  LeaguePKProc(LeaguePitch& league, LeagueEventProc::Hooks hooks,
               std::function<void(const std::string&)> report, Scene scene = {});
  ~LeaguePKProc();
  // One frame; true once the shoot-out is over.
  bool Step();
  PKManager& GetPKManager() { return _pk_manager; }
  // Kicks shown so far.
  int32_t GetShownCount() const { return _kick; }

 private:
  enum class STATE { BEGIN, KICK_START, KICK_MAIN, INTERVAL, FINISH_WAIT, END };
  // Queues one event and starts its run.
  void Run(std::unique_ptr<EventNode> event, Chara* owner, Chara* param);
  // The kicks are over: the result caption over the final score banner, the kick log, the
  // commentary hidden, then the wait before the scene is left.
  void Finish();
  void EndFinish();
  // The screen's shoot-out pictures have loaded; at once without a screen.
  bool IsPKAssetReady();

  LeaguePitch& _league;
  LeagueEventProc::Hooks _hooks;
  std::function<void(const std::string&)> _report;
  Scene _scene;
  SecondsWait _finish_wait;
  std::string _finish_call;
  PKManager _pk_manager;
  STATE _state = STATE::BEGIN;
  std::unique_ptr<LeagueEventProc> _run;
  int32_t _kick = 0;
};

}  // namespace LeagueGame2
