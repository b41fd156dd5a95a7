#pragma once

// The penalty shoot-out after a level second half: the kicks computed at once, reported, then
// played back kick by kick as shoot-out events through queue runs, until the end or a skip.
// Stepped once per frame; it waits for the screen's shoot-out pictures before the first kick,
// and without a window it never waits.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match/scene/LeagueEventProc.h"
#include "match/sim/pk/PKManager.h"

namespace LeagueGame2 {

class LeaguePitch;

class LeaguePKProc {
 public:
  // report sends the kick list ("pk_result") with the match result; it may be empty.
  LeaguePKProc(LeaguePitch& league, LeagueEventProc::Hooks hooks,
               std::function<void(const std::string&)> report);
  ~LeaguePKProc();
  // One frame; true once the shoot-out is over.
  bool Step();
  PKManager& GetPKManager() { return _pk_manager; }
  // Kicks shown so far.
  int32_t GetShownCount() const { return _kick; }

 private:
  enum class STATE { BEGIN, KICK_START, KICK_MAIN, INTERVAL, END };
  // Queues one event and starts its run.
  void Run(std::unique_ptr<EventNode> event, Chara* owner, Chara* param);
  void Finish();
  // The screen's shoot-out pictures have loaded; at once without a screen.
  bool IsPKAssetReady();

  LeaguePitch& _league;
  LeagueEventProc::Hooks _hooks;
  std::function<void(const std::string&)> _report;
  PKManager _pk_manager;
  STATE _state = STATE::BEGIN;
  std::unique_ptr<LeagueEventProc> _run;
  int32_t _kick = 0;
};

}  // namespace LeagueGame2
