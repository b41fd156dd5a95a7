#pragma once

// One run of the event queue: the events are taken out one at a time and each goes through
// its life (resources, encounter demo, save, input, outcome, result demo, command clear); the
// turn counter and the end check follow each event, the strategies the holder at the start.
// Stepped once per frame; without a window it never has to wait and ends in one step.

#include <functional>
#include <memory>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class Chara;
class LeaguePitch;

class LeagueEventProc {
 public:
  struct Hooks {
    // Sends the match save holding the event; a fire-and-forget request.
    std::function<void(const EventNode&)> save;
    // An event has gone through its whole life.
    std::function<void(const EventNode&)> on_event_end;
  };

  LeagueEventProc(LeaguePitch& league, Hooks hooks);
  // One frame; true once the run has ended.
  bool Step();

 private:
  enum class STATE {
    START,
    POP,
    WAIT_LOAD,
    ENCOUNT_DEMO,
    INPUT,
    WAIT_LOAD_SKILL,
    RESULT_DEMO,
    END,
  };
  // Advances as far as possible; false when the state has to wait for a later frame.
  bool Advance();
  void BeginEvent();
  void StartInput();
  void ExecuteEvent();
  void FinishEvent();
  void EndRun();

  LeaguePitch& _league;
  Hooks _hooks;
  STATE _state = STATE::START;
  const Chara* _start_ball_chara = nullptr;
  std::unique_ptr<EventNode> _event;
};

}  // namespace LeagueGame2
