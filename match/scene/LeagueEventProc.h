#pragma once

// One run of the event queue: the events are taken out one at a time and each goes through
// its life (resources, encounter demo, save, input, outcome, result demo, command clear); the
// turn counter and the end check follow each event, the strategies the holder at the start.
// A requested game speed takes effect before each event, and an open substitution window
// holds the next one. Stepped once per frame; without a window it never has to wait and ends
// in one step.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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
    // The scene's own steps around each event (none by default: a headless run has none).
    // Before each pop: a requested game speed takes effect (never in the middle of an event).
    std::function<void()> update_game_speed = {};
    // The substitution window is open: the next event waits for it to close.
    std::function<bool()> is_member_change_window_open = {};
    // Pauses (true) or resumes the "ssp_view" sprite animations while the window holds the
    // run; pausing a paused group or resuming a running one changes nothing.
    std::function<void(bool)> set_ssp_view_pause = {};
    // The turn's dribble-joint cut-in, if one is still up, ends before the next event.
    std::function<void()> end_dribble_joint_demo = {};
    // The turn counter stepped (a new turn, or an event asked for a step): the score board follows.
    std::function<void()> refresh_score_board = {};
    // After each event: the scene's own command list is hidden and emptied.
    std::function<void()> clear_command_list = {};
    // The holder a save sent since the last call was taken with, none when no save was sent: a
    // resume from that save starts its run there, so the strategies follow that holder.
    std::function<std::optional<const Chara*>()> take_save_ball_chara = {};
  };

  LeagueEventProc(LeaguePitch& league, Hooks hooks);

  // The tutorial's own run: at most `count` events, each through its whole life, with no turn
  // steps, no end check, no forced end and no wait for the substitution window. After the
  // count-th event the queue is cleared (whatever that event queued is dropped) and the end
  // action called; a queue found empty before that ends the run without either.
  struct TutorialRun {
    int32_t count = 0;
    std::function<void()> end_action;
  };
  LeagueEventProc(LeaguePitch& league, Hooks hooks, TutorialRun tutorial);
  // One frame; true once the run has ended.
  bool Step();

 private:
  enum class STATE {
    START,
    POP,
    MEMBER_CHANGE_WAIT,
    WAIT_LOAD,
    ENCOUNT_DEMO,
    INPUT,
    WAIT_LOAD_SKILL,
    RESULT_DEMO,
    END,
  };
  // Advances as far as possible; false when the state has to wait for a later frame.
  bool Advance();
  // True once the substitution window is closed; pauses the sprites while it is open.
  bool WaitMemberChangeWindow();
  void BeginEvent();
  void StartInput();
  void ExecuteEvent();
  void FinishEvent();
  void EndRun();
  // After each event of a tutorial run; true when the run has ended.
  bool FinishTutorialEvent();
  // A save sent meanwhile restarts the run at its holder.
  void TakeSaveBallChara();

  LeaguePitch& _league;
  Hooks _hooks;
  STATE _state = STATE::START;
  const Chara* _start_ball_chara = nullptr;
  bool _is_ssp_view_paused = false;
  std::unique_ptr<EventNode> _event;
  std::optional<TutorialRun> _tutorial;
  int32_t _tutorial_done = 0;
};

}  // namespace LeagueGame2
