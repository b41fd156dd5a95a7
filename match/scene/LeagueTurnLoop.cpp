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
// The kick-off banner stays 1.8 seconds, at 60 frames a second.
constexpr float KICK_OFF_WAIT_FRAMES = 1.8f * 60.0f;

}  // namespace

LeagueTurnLoop::LeagueTurnLoop(LeaguePitch& league, FormationSlots player_slots,
                               FormationSlots enemy_slots, LeagueEventProc::Hooks hooks)
    : _league(league),
      _player_slots(std::move(player_slots)),
      _enemy_slots(std::move(enemy_slots)),
      _hooks(std::move(hooks)),
      _set_piece(std::make_unique<LeagueSetPiece>(league, _player_slots, _enemy_slots, _hooks)),
      // A half resumed past the hurry-up turn has shown it already.
      _is_play_harryup_demo(league.GetTurnCnt() >= Def::TURN_LIMIT - Def::TURN_HARRYUP) {}

LeagueTurnLoop::~LeagueTurnLoop() = default;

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
  return !p || p->IsDemoEnd();
}

void LeagueTurnLoop::PlayDemo(const std::string& demo_name, bool is_rev) {
  EventPresenter* p = _league.GetEventPresenter();
  const int32_t count = p ? p->GetDemoDataCount(demo_name) : 1;
  const int32_t entry = count >= 1 ? CommonDraws::GetRandVal(0, count, &_league.GetRand()) : -1;
  if (p) p->PlayDemo(demo_name, is_rev, entry);
}

void LeagueTurnLoop::PlayLeagueSe_Rand(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  const int32_t pick =
      CommonDraws::GetRandVal(0, static_cast<int32_t>(keys.size()), &_league.GetRand());
  if (EventPresenter* p = _league.GetEventPresenter()) {
    p->PlayLeagueSe(keys[static_cast<size_t>(pick)]);
  }
}

bool LeagueTurnLoop::Advance() {
  switch (_state) {
    case STATE::BEGIN:
      _league.ResetRandSeed();
      _league.ReseedShuffleRand();
      _is_enemy_kick_off = _league.IsSecondHalf();
      if (_league.GetTurnPhaseNo() == 0) {
        KickOff();
      } else {
        Resume();
      }
      return true;
    case STATE::KICK_OFF_WAIT:
      if (_wait_frames > 0) {
        --_wait_frames;
        if (_wait_frames == 0) PlayDemo("kick_off", _is_enemy_kick_off != !_league.IsAtkRight());
        return false;
      }
      if (!IsDemoEnd()) return false;
      Resume();
      return true;
    case STATE::TURN_START:
      if (_on_turn_start) _on_turn_start();
      _league.ReseedShuffleRand();
      StartTurn();
      return true;
    case STATE::OPENING_RUN:
      if (!_run->Step()) return false;
      AfterOpeningRun();
      return true;
    case STATE::MOVE:
      if (!IsDemoEnd()) return false;
      if (!MoveFrame()) return false;
      _league.SetTurnPhaseNo(2);
      StartRun();
      _state = STATE::CLOSING_RUN;
      return true;
    case STATE::CLOSING_RUN:
      if (!_run->Step()) return false;
      if ((_league.IsForceEndGoal() || _league.IsForceEndFromEvent()) &&
          _league.GetTurnCnt() > Def::TURN_LIMIT - 1) {
        StartHalfEnd();
      } else {
        _state = STATE::TURN_START;
      }
      return true;
    case STATE::HALF_END_WAIT:
      if (!IsDemoEnd()) return false;
      _state = STATE::END;
      return true;
    case STATE::END:
      return true;
  }
  return true;
}

void LeagueTurnLoop::KickOff() {
  _league.ResetTeamPos(_player_slots, _enemy_slots, _is_enemy_kick_off);
  if (EventActionCombo* combo = _league.GetActionCombo()) combo->ResetActionComboCnt(false);
  const std::array<Chara*, 2> pair = _league.GetKickOffCharaAry(_is_enemy_kick_off);
  if (pair[0]) {
    pair[0]->SetPos(CENTER_SPOT);
    _league.SetBallChara(pair[0]);
  }
  if (pair[1]) pair[1]->SetPos({CENTER_SPOT.x, CENTER_SPOT.y + 50.0f});
  // The kicking side's cut-ins face the way it attacks.
  const bool is_rev = _is_enemy_kick_off != !_league.IsAtkRight();
  PlayDemo("begin_kick_off", is_rev);
  for (int side = 0; side < 2; ++side) {
    for (const std::unique_ptr<Chara>& c : _league.GetAllAry(side == 1)) c->ResetKickOff();
  }
  if (_league.IsSecondHalf()) {
    PlayLeagueSe_Rand({"start_2nd_00"});
  } else {
    PlayLeagueSe_Rand({"start_1st_00", "start_1st_01", "start_1st_02"});
  }
  _wait_frames =
      std::max(1, static_cast<int32_t>(KICK_OFF_WAIT_FRAMES / _league.GetGameSpeedRate()));
  // Without a window there is nothing to look at: the kick-off cut-in follows at once.
  if (!_league.GetEventPresenter()) {
    _wait_frames = 0;
    PlayDemo("kick_off", is_rev);
  }
  _state = STATE::KICK_OFF_WAIT;
}

void LeagueTurnLoop::Resume() {
  _state = STATE::TURN_START;
  if (!_load_event) return;
  EventNode& event = *_load_event;
  event.SetLoadStart(true);
  Chara* owner = event.GetEventOwnerChara();
  const std::vector<Chara*> params = event.GetEventParamCharaList();
  _league.PushEvent(std::move(_load_event), 0, owner, params);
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
    for (Chara* c : _league.GetAllCharaList()) {
      if (c != holder) c->UpdateStaminaRec();
    }
    _league.PushEvent(std::make_unique<EventNode_Input>(), 0, holder, {});
  }
  _league.SetTurnPhaseNo(1);
  StartRun();
  _state = STATE::OPENING_RUN;
}

void LeagueTurnLoop::AfterOpeningRun() {
  _league.AddTurnCnt(1);
  if (_hooks.refresh_score_board) _hooks.refresh_score_board();
  if (_league.GetTurnCnt() > Def::TURN_LIMIT) {
    StartHalfEnd();
    return;
  }
  if (_league.GetTurnCnt() >= Def::TURN_LIMIT - Def::TURN_HARRYUP && !_is_play_harryup_demo) {
    _is_play_harryup_demo = true;
    PlayDemo("harryup", false);
  }
  if (Chara* holder = _league.GetBallChara(); holder && !holder->IsKeeper()) {
    // The ball may have changed sides during the opening run: that ends the user's combo.
    if (EventActionCombo* combo = _league.GetActionCombo()) {
      combo->UpdateActionComboResetCheck(holder);
    }
    PlayDemo("dribble_joint", EventNode::IsDemoRev(*holder));
    holder->AddFan(Def::FAN_VAL_DRIBBLE_JOINT);
  }
  _move_cnt = 0.0f;
  _league.SetFirstMove(true);
  _state = STATE::MOVE;
}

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
    if (queue.IsEvent()) break;
  }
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
  if (queue.IsEvent()) return true;
  _move_cnt += _league.GetGameSpeedRate();
  return _move_cnt >= static_cast<float>(Def::MOVE_CNT_DEF);
}

void LeagueTurnLoop::StartHalfEnd() {
  const int32_t score_1p = _league.GetTeamScore(0);
  const int32_t score_2p = _league.GetTeamScore(1);
  if (!_league.IsSecondHalf()) {
    PlayLeagueSe_Rand({"end_1st_00"});
    PlayDemo("game_first_end", false);
  } else if (score_1p == score_2p) {
    PlayLeagueSe_Rand({"end_2nd_03"});
    PlayDemo("game_end_pk", false);
  } else if (score_1p > score_2p) {
    PlayLeagueSe_Rand({"end_2nd_00", "end_2nd_01", "end_2nd_02"});
    PlayDemo("game_end", false);
  } else {
    PlayLeagueSe_Rand({"end_2nd_04"});
    PlayDemo("game_end", false);
  }
  _state = STATE::HALF_END_WAIT;
}

}  // namespace LeagueGame2
