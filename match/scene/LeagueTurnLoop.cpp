// The turns of a half.

#include "match/scene/LeagueTurnLoop.h"

#include "foundation/common/CommonDraws.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueSetPiece.h"
#include "match/sim/Def.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventNode_Encount.h"
#include "match/sim/event/EventNode_Input.h"
#include "match/sim/event/EventPresenter.h"

namespace LeagueGame2 {
namespace {

constexpr engine::Vec2 CENTER_SPOT{525.0f, 340.0f};
// The kick-off banner stays 1.8 seconds at the normal game speed before the kick-off cut-in.
constexpr float KICK_OFF_WAIT_SECONDS = 1.8f;

}  // namespace

// The set piece is built from the members, not the parameters, because the parameters have been
// moved from by then.
LeagueTurnLoop::LeagueTurnLoop(LeaguePitch& league, FormationSlots player_slots,
                               FormationSlots enemy_slots, LeagueEventProc::Hooks hooks)
    : _league(league),
      _player_slots(std::move(player_slots)),
      _enemy_slots(std::move(enemy_slots)),
      _hooks(std::move(hooks)),
      _set_piece(std::make_unique<LeagueSetPiece>(league, _player_slots, _enemy_slots, _hooks)),
      // A half resumed past the hurry-up turn has shown it already.
      _is_play_harryup_demo(league.GetTurnCnt() >= Def::TURN_LIMIT - Def::TURN_HARRYUP) {}

// Defined here, where LeagueSetPiece is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
LeagueTurnLoop::~LeagueTurnLoop() = default;

// Runs as many states as can finish within this frame. Advance returns false when something must
// wait for the next frame. Once END is reached, further calls return true at once, though they
// still count a frame.
bool LeagueTurnLoop::Step() {
  ++_frame_cnt;
  while (_state != STATE::END) {
    if (!Advance()) return false;
  }
  return true;
}

void LeagueTurnLoop::StartRun() {
  _run = std::make_unique<LeagueEventProc>(_league, _hooks);
}

bool LeagueTurnLoop::IsDemoEnd() const {
  const EventPresenter* p = _league.GetEventPresenter();
  // With no presenter each cut-in counts as ended, which lets the wait states pass without
  // stopping.
  return !p || p->IsDemoEnd();
}

void LeagueTurnLoop::PlayDemo(const std::string& demo_name, bool is_rev,
                              std::vector<Chara*> chara_1p, Chara* gauge_1p) {
  EventPresenter* p = _league.GetEventPresenter();
  const int32_t count = p ? p->GetDemoDataCount(demo_name) : 1;
  // The draw comes before the presenter check on purpose: it uses the match's random sequence, so
  // leaving it out without a window would shift the later results. A presenter that has no entry
  // for the name gets -1 and no draw.
  const int32_t entry = count >= 1 ? CommonDraws::GetRandVal(0, count, &_league.GetRand()) : -1;
  if (!p) return;
  EventDemo demo = EventDemo::Named(demo_name, is_rev, entry);
  demo.SetDemo_1P(std::move(chara_1p)).SetGaugeChara_1P(gauge_1p);
  p->PlayEventDemo(demo);
}

void LeagueTurnLoop::PlayLeagueSe_Rand(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  // Drawn even when no presenter will play the sound, for the same reason as in PlayDemo.
  const int32_t pick =
      CommonDraws::GetRandVal(0, static_cast<int32_t>(keys.size()), &_league.GetRand());
  if (EventPresenter* p = _league.GetEventPresenter()) {
    p->PlayLeagueSe(keys[static_cast<size_t>(pick)]);
  }
}

// Returns true when the state machine may go on within the same frame, false to wait for the next
// one.
bool LeagueTurnLoop::Advance() {
  switch (_state) {
    case STATE::BEGIN:
      _league.ResetRandSeed();
      _league.ReseedShuffleRand();
      _is_enemy_kick_off = _league.IsSecondHalf();
      // A phase other than 0 means the half was resumed inside a turn, so the line-up and kick-off
      // are skipped.
      if (_league.GetTurnPhaseNo() == 0) {
        KickOff();
      } else {
        Resume();
      }
      return true;
    case STATE::KICK_OFF_WAIT:
      // This state has two stages: first the banner's wait, then the cut-in, whose end is checked
      // from the following frame on.
      if (!_is_kick_off_demo) {
        if (!_kick_off_wait.Step(_league.GetFrameSeconds())) return false;
        PlayKickOffDemo();
        return false;
      }
      if (!IsDemoEnd()) return false;
      if (EventPresenter* p = _league.GetEventPresenter()) p->DeleteSspAnim(KICK_OFF_BANNER);
      Resume();
      return true;
    case STATE::TURN_START:
      // The listener runs before the reseed and before StartTurn touches the players, so it sees
      // the state between turns.
      if (_on_turn_start) _on_turn_start();
      _league.ReseedShuffleRand();
      StartTurn();
      return true;
    case STATE::OPENING_RUN:
      if (!_run->Step()) return false;
      AfterOpeningRun();
      return true;
    case STATE::MOVE:
      // Holds movement back until the cut-ins started by AfterOpeningRun are over.
      if (!IsDemoEnd()) return false;
      if (!MoveFrame()) return false;
      // Phase 2 marks the closing run; Resume reads it to decide where a restored event belongs.
      _league.SetTurnPhaseNo(2);
      StartRun();
      _state = STATE::CLOSING_RUN;
      return true;
    case STATE::CLOSING_RUN:
      if (!_run->Step()) return false;
      // A forced end counts only once the turn count has reached TURN_LIMIT. Before that, play
      // goes on with the next turn.
      if ((_league.IsForceEndGoal() || _league.IsForceEndFromEvent()) &&
          _league.GetTurnCnt() > Def::TURN_LIMIT - 1) {
        StartHalfEnd();
      } else {
        _state = STATE::TURN_START;
      }
      return true;
    case STATE::HALF_END_WAIT:
      if (!IsDemoEnd()) return false;
      if (EventPresenter* p = _league.GetEventPresenter()) {
        for (const std::string& name : _end_ssp_names) p->DeleteSspAnim(name);
      }
      _end_ssp_names.clear();
      _state = STATE::END;
      return true;
    case STATE::END:
      return true;
  }
  return true;
}

void LeagueTurnLoop::KickOff() {
  // Places everyone on their slots first; the kick-off pair is then moved to the centre, so the
  // order matters.
  _league.ResetTeamPos(_player_slots, _enemy_slots, _is_enemy_kick_off);
  if (EventActionCombo* combo = _league.GetActionCombo()) combo->ResetActionComboCnt(false);
  const std::array<Chara*, 2> pair = _league.GetKickOffCharaAry(_is_enemy_kick_off);
  _kick_off_pair = {pair[0], pair[1]};
  if (pair[0]) {
    pair[0]->SetPos(CENTER_SPOT);
    _league.SetBallChara(pair[0]);
  }
  // The partner stands 50 units further along y, at (525, 390).
  if (pair[1]) pair[1]->SetPos({CENTER_SPOT.x, CENTER_SPOT.y + 50.0f});
  // The kicking side's cut-ins face the way it attacks.
  const bool is_rev = _is_enemy_kick_off != !_league.IsAtkRight();
  PlayDemo("begin_kick_off", is_rev, _kick_off_pair);
  for (int side = 0; side < 2; ++side) {
    for (const std::unique_ptr<Chara>& c : _league.GetAllAry(side == 1)) c->ResetKickOff();
  }
  EventPresenter* presenter = _league.GetEventPresenter();
  const float rate = _league.GetGameSpeedRate();
  if (presenter) presenter->ShowSspAnim(KICK_OFF_BANNER, SSP_DEPTH, false, rate);
  if (_league.IsSecondHalf()) {
    PlayLeagueSe_Rand({"start_2nd_00"});
  } else {
    PlayLeagueSe_Rand({"start_1st_00", "start_1st_01", "start_1st_02"});
  }
  _state = STATE::KICK_OFF_WAIT;
  _is_kick_off_demo = false;
  // Without a window there is nothing to look at: the kick-off cut-in follows at once.
  if (!presenter) {
    // Still called without a presenter, because PlayDemo must make its draw.
    PlayKickOffDemo();
    return;
  }
  // The wait shrinks with game speed: at rate 2 it lasts 0.9 seconds.
  _kick_off_wait.Start(KICK_OFF_WAIT_SECONDS / rate);
}

void LeagueTurnLoop::PlayKickOffDemo() {
  _is_kick_off_demo = true;
  PlayDemo("kick_off", _is_enemy_kick_off != !_league.IsAtkRight(), _kick_off_pair);
}

void LeagueTurnLoop::Resume() {
  _state = STATE::TURN_START;
  if (!_load_event) return;
  EventNode& event = *_load_event;
  event.SetLoadStart(true);
  // Owner and parameters are read out before the push, which takes over ownership of the event.
  Chara* owner = event.GetEventOwnerChara();
  const std::vector<Chara*> params = event.GetEventParamCharaList();
  _league.PushEvent(std::move(_load_event), 0, owner, params);
  // An event saved in the closing phase goes straight to a closing run, with no new input and no
  // movement. An earlier one waits in the queue for StartTurn.
  if (_league.GetTurnPhaseNo() >= 2) {
    StartRun();
    _state = STATE::CLOSING_RUN;
    return;
  }
  _is_load_event_queued = true;
}

void LeagueTurnLoop::StartTurn() {
  // A restored event mid-turn is the opening event: the turn's own input is not queued.
  const bool is_resumed_event = _is_load_event_queued && _league.GetTurnPhaseNo() != 0;
  _is_load_event_queued = false;
  if (!is_resumed_event) {
    _league.GetCmdPanel().BeginTurn();
    for (Chara* c : _league.GetAllCharaList()) c->BeginEventTern();
    Chara* holder = _league.GetBallChara();
    // The holder is left out of this update; with no holder, everyone gets it.
    for (Chara* c : _league.GetAllCharaList()) {
      if (c != holder) c->UpdateStaminaRec();
    }
    _league.PushEvent(std::make_unique<EventNode_Input>(), 0, holder, {});
  }
  // Set for a resumed event too, so both kinds of opening run proceed alike from here.
  _league.SetTurnPhaseNo(1);
  StartRun();
  _state = STATE::OPENING_RUN;
}

void LeagueTurnLoop::AfterOpeningRun() {
  _league.AddTurnCnt(1);
  if (_hooks.refresh_score_board) _hooks.refresh_score_board();
  // The turn that brings the count to TURN_LIMIT is still played in full. The next one ends the
  // half here, after its opening run and before any movement.
  if (_league.GetTurnCnt() > Def::TURN_LIMIT) {
    StartHalfEnd();
    return;
  }
  // Compared with >= and guarded by the flag, so it plays once even if the count starts beyond the
  // threshold.
  if (_league.GetTurnCnt() >= Def::TURN_LIMIT - Def::TURN_HARRYUP && !_is_play_harryup_demo) {
    _is_play_harryup_demo = true;
    PlayDemo("harryup", false);
  }
  if (Chara* holder = _league.GetBallChara(); holder && !holder->IsKeeper()) {
    // The ball may have changed sides during the opening run: that ends the user's combo.
    if (EventActionCombo* combo = _league.GetActionCombo()) {
      combo->UpdateActionComboResetCheck(holder);
    }
    PlayDemo("dribble_joint", EventNode::IsDemoRev(*holder), {holder}, holder);
    holder->AddFan(Def::FAN_VAL_DRIBBLE_JOINT);
  }
  _move_cnt = 0.0f;
  // True only for the first movement frame; MoveFrame clears it after the players have moved.
  _league.SetFirstMove(true);
  _state = STATE::MOVE;
}

// The order within a frame matters: ball and pressure first, then the players' preparation, then
// both team AIs, and only then the moves, which can build on all of these.
bool LeagueTurnLoop::MoveFrame() {
  _league.GetBall().UpdateFrame();
  _league.update_pressure_check();
  const std::vector<Chara*>& charas = _league.GetAllCharaList();
  for (Chara* c : charas) c->Update_PreMove();
  _league.GetTeamAI(0).Update();
  _league.GetTeamAI(1).Update();
  for (Chara* c : charas) c->Update_Move(false);
  _league.UpdateAINodes();
  _league.SetFirstMove(false);
  _league.AddSPPoint(1);

  LeagueEventQueue& queue = _league.GetEventQueue();
  for (Chara* c : charas) {
    if (queue.IsEventPerformer(c)) continue;
    c->Update_InterruptEvent();
    // The first character to raise an event ends the search, so list order decides who goes first.
    if (queue.IsEvent()) break;
  }
  // Contact with opponents is checked only when no interrupt was raised, so an interrupt takes
  // precedence.
  if (!queue.IsEvent()) {
    if (Chara* holder = _league.GetBallChara()) {
      const LeaguePitch::Encount encount = _league.GetEncount(*holder);
      if (!encount.charas.empty()) {
        std::unique_ptr<EventNode> event;
        if (encount.is_front) {
          event = std::make_unique<EventNode_Encount>();
        } else {
          event = std::make_unique<EventNode_EncountBack>();
        }
        _league.PushEvent(std::move(event), 0, holder, encount.charas);
      }
      _league.UpdateCharaBoundingPos();
    }
  }
  // An event ends the movement early. Otherwise the allowance is used up by game speed: at rate 2
  // it lasts half as many frames as at rate 1.
  if (queue.IsEvent()) return true;
  _move_cnt += _league.GetGameSpeedRate();
  return _move_cnt >= static_cast<float>(Def::MOVE_CNT_DEF);
}

LeagueTurnLoop::EndScoreDemo LeagueTurnLoop::GetEndScoreDemo(bool is_second_half, int32_t score_1p,
                                                             int32_t score_2p) {
  // The first half ignores the score. In the second, 1-1 gives the "game_end_pk" demo without a
  // banner, and 2-1 gives "game_end" with "call01" and the banner.
  if (!is_second_half) return {"game_first_end", "call03", {"end_1st_00"}, false};
  if (score_1p == score_2p) return {"game_end_pk", "call04", {"end_2nd_03"}, false};
  if (score_1p > score_2p) {
    return {"game_end", "call01", {"end_2nd_00", "end_2nd_01", "end_2nd_02"}, true};
  }
  return {"game_end", "call02", {"end_2nd_04"}, true};
}

void LeagueTurnLoop::StartHalfEnd() {
  const EndScoreDemo end =
      GetEndScoreDemo(_league.IsSecondHalf(), _league.GetTeamScore(0), _league.GetTeamScore(1));
  // Sound first, then demo: both draw from the same random sequence, so swapping them changes the
  // picks.
  PlayLeagueSe_Rand(end.se_keys);
  tmp_PlayEndScoreDemo(end.demo_name, end.text_ssp_name, end.is_kfbk);
  _state = STATE::HALF_END_WAIT;
}

void LeagueTurnLoop::tmp_PlayEndScoreDemo(const std::string& main_demo_name,
                                          const std::string& text_ssp_name, bool is_kfbk) {
  PlayDemo(main_demo_name, false);
  EventPresenter* p = _league.GetEventPresenter();
  if (!p) return;
  const float rate = _league.GetGameSpeedRate();
  if (is_kfbk) {
    p->ShowSspAnim(FINAL_SCORE_BANNER, SSP_DEPTH, true, rate);
    // Each animation shown is noted here, so that HALF_END_WAIT deletes exactly those.
    _end_ssp_names.push_back(FINAL_SCORE_BANNER);
  }
  p->ShowSspAnim(text_ssp_name, SSP_DEPTH, false, rate);
  _end_ssp_names.push_back(text_ssp_name);
  p->SetScore(true);
}

}  // namespace LeagueGame2
