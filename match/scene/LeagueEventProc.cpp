// The queue run of a turn and the life of each event in it.

#include "match/scene/LeagueEventProc.h"

#include "match/scene/LeaguePitch.h"
#include "match/sim/Def.h"
#include "match/sim/event/EventCmdPanel.h"

namespace LeagueGame2 {

LeagueEventProc::LeagueEventProc(LeaguePitch& league, Hooks hooks)
    : _league(league), _hooks(std::move(hooks)) {}

LeagueEventProc::LeagueEventProc(LeaguePitch& league, Hooks hooks, TutorialRun tutorial)
    : _league(league), _hooks(std::move(hooks)), _tutorial(std::move(tutorial)) {}

// Runs through as many states as it can in one frame. When Advance returns false the state is
// unchanged, so the next frame asks the same question again.
bool LeagueEventProc::Step() {
  while (_state != STATE::END) {
    if (!Advance()) return false;
  }
  return true;
}

bool LeagueEventProc::Advance() {
  switch (_state) {
    case STATE::START:
      // Taken before the first event, because the events may move the ball and EndRun needs the
      // holder from the start of the run.
      _start_ball_chara = _league.GetBallChara();
      _state = STATE::POP;
      return true;
    case STATE::POP:
      if (_hooks.update_game_speed) _hooks.update_game_speed();
      _event = _league.GetEventQueue().PopEvent();
      // Every pop counts for the holder, the last one that finds the queue empty too; an event
      // restored from its own save was counted before that save.
      if (Chara* holder = _league.GetBallChara();
          holder && !_tutorial && !(_event && _event->IsLoadStart() && _event->IsTrySave())) {
        holder->AddBallGetCnt();
      }
      if (!_event) {
        // A tutorial run ends here without EndRun, so neither the strategies nor the old holder
        // are touched.
        if (_tutorial) {
          _state = STATE::END;
        } else {
          EndRun();
        }
        return true;
      }
      _state = STATE::MEMBER_CHANGE_WAIT;
      return true;
    case STATE::MEMBER_CHANGE_WAIT:
      if (!_tutorial && !WaitMemberChangeWindow()) return false;
      if (_hooks.end_dribble_joint_demo) _hooks.end_dribble_joint_demo();
      BeginEvent();
      return true;
    case STATE::WAIT_LOAD:
      if (!_event->IsStartEvent()) return false;
      _event->SetupDemoResource();
      _state = STATE::ENCOUNT_DEMO;
      return true;
    case STATE::ENCOUNT_DEMO:
      if (!_event->StepEncountDemo()) return false;
      // The save goes out after the encounter demo and before any input or outcome, so it holds
      // the event still undecided. An event that was itself loaded from a save is not saved a
      // second time.
      if (!_event->IsLoadStart() && _event->IsTrySave() && _hooks.save) _hooks.save(*_event);
      TakeSaveBallChara();
      StartInput();
      return true;
    case STATE::INPUT:
      if (!_event->StepUserInput()) return false;
      ExecuteEvent();
      return true;
    case STATE::WAIT_LOAD_SKILL:
      if (!_event->IsStartResultDemo()) return false;
      _event->SetupDemoResource_skill();
      _state = STATE::RESULT_DEMO;
      return true;
    case STATE::RESULT_DEMO:
      if (!_event->StepResultDemo()) return false;
      // Must come before FinishEvent, which may end the run and then uses the start holder.
      TakeSaveBallChara();
      FinishEvent();
      return true;
    case STATE::END:
      return true;
  }
  return true;
}

bool LeagueEventProc::WaitMemberChangeWindow() {
  if (_hooks.is_member_change_window_open && _hooks.is_member_change_window_open()) {
    // The flag makes the pause a single request, on the first frame that finds the window open,
    // however many frames it stays open.
    if (!_is_ssp_view_paused && _hooks.set_ssp_view_pause) _hooks.set_ssp_view_pause(true);
    _is_ssp_view_paused = true;
    return false;
  }
  // Only a pause of this run's own is lifted: other pauses of the group are not ours.
  if (_is_ssp_view_paused && _hooks.set_ssp_view_pause) _hooks.set_ssp_view_pause(false);
  _is_ssp_view_paused = false;
  return true;
}

void LeagueEventProc::TakeSaveBallChara() {
  if (!_hooks.take_save_ball_chara) return;
  // An empty optional means no save was sent and keeps the start holder. A null player inside it
  // is a real answer, a save taken with the ball loose, and EndRun then leaves the strategies
  // alone.
  if (const std::optional<const Chara*> holder = _hooks.take_save_ball_chara()) {
    _start_ball_chara = *holder;
  }
}

void LeagueEventProc::BeginEvent() {
  _league.GetCmdPanel().Reset();
  _event->StartupEvent();
  _event->LoadStartDemoResource();
  _state = STATE::WAIT_LOAD;
}

void LeagueEventProc::StartInput() {
  // An event with its own input goes straight to the input state: StartupUserInput is not called
  // and an empty panel does not skip the wait.
  if (_event->IsUserInputCustomOverRide()) {
    _state = STATE::INPUT;
    return;
  }
  _event->StartupUserInput();
  // The event fills the panel in StartupUserInput. If nothing is on it afterwards there is no
  // choice to wait for, and the outcome runs in the same frame.
  if (!_league.GetCmdPanel().IsPanelEmpty()) {
    _state = STATE::INPUT;
    return;
  }
  ExecuteEvent();
}

void LeagueEventProc::ExecuteEvent() {
  _event->ExeEvent();
  _event->onStartupResultDemo();
  _event->LoadStartDemoResource_skill();
  _state = STATE::WAIT_LOAD_SKILL;
}

void LeagueEventProc::FinishEvent() {
  if (_event->IsReqCmdNodeClear()) {
    _league.ResetCmdNode(_event->GetReqCmdNodeClear_ExclusionChara());
  }
  if (_hooks.clear_command_list) _hooks.clear_command_list();
  _league.GetCmdPanel().Clear();

  if (_hooks.on_event_end) _hooks.on_event_end(*_event);
  // Both requests are read while the run still holds the event; _event is null once it has been
  // moved to the previous events below.
  const bool is_next_turn = _event->IsReqNextTurn();
  const bool is_end_check = _event->IsReqEndCheck();
  std::deque<std::unique_ptr<EventNode>>& prev = _league.GetPrevEventQue();
  // At most two finished events are kept, and the oldest gives up its demo resources before it is
  // destroyed. With A and B kept, finishing C drops A and leaves B and C.
  if (prev.size() >= 2) {
    prev.front()->UnloadStartDemoResource();
    prev.pop_front();
  }
  prev.push_back(std::move(_event));
  if (_tutorial) {
    if (!FinishTutorialEvent()) _state = STATE::POP;
    return;
  }

  if (is_next_turn) {
    _league.AddTurnCnt(1);
    if (_hooks.refresh_score_board) _hooks.refresh_score_board();
  }
  // Checked after the step above, so the event that takes the counter from TURN_LIMIT - 1 to
  // TURN_LIMIT can end the run itself. Without an end check request the run goes on whatever the
  // counter says.
  if (is_end_check && _league.GetTurnCnt() > Def::TURN_LIMIT - 1) {
    _league.SetForceEndFromEvent(true);
    _league.GetEventQueue().ClearEvent();
    EndRun();
    return;
  }
  _state = STATE::POP;
}

bool LeagueEventProc::FinishTutorialEvent() {
  // Counted after the event's whole life: with a count of 3 the first two events return false and
  // the third ends the run. A count of 0 also ends after the first event.
  if (++_tutorial_done < _tutorial->count) return false;
  _league.GetEventQueue().ClearEvent();
  _state = STATE::END;
  if (_tutorial->end_action) _tutorial->end_action();
  return true;
}

// The strategies follow the holder at the start of the run, not the one at its end. Storing him as
// the old holder keeps the next run from announcing the same player again.
void LeagueEventProc::EndRun() {
  // A run that started with the ball loose has no holder to set the strategies up for.
  if (_start_ball_chara && _start_ball_chara != _league.GetOldBallChara()) {
    _league.OnChangeBallChara(_start_ball_chara);
    _league.SetOldBallChara(_start_ball_chara);
  }
  _state = STATE::END;
}

}  // namespace LeagueGame2
