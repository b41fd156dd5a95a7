// The ball over the side line and the throw-in it hands over.

#include "match/sim/event/restart/EventNode_BallSideOut.h"

#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/restart/EventNode_GoalKick.h"

namespace LeagueGame2 {
namespace {

// Puts the ball on a side line and queues the throw-in from that spot. The constructor fixes the
// spot; OnPlayEncountDemo later moves the last player there, adds the demos and pushes the
// throw-in as the follow-up. Without a last player nothing is queued.
constexpr float PITCH_LENGTH = 1050.0f;
constexpr float TOUCH_LINE_BOTTOM = 680.0f;

}  // namespace

EventNode_BallSideOut::EventNode_BallSideOut(EventPitch& pitch, bool is_bottom, float x_line_scale,
                                             Chara* ball_chara)
    : SetPieceEvent(pitch), _ball_chara(ball_chara), _is_bottom(is_bottom) {
  const float x = x_line_scale * PITCH_LENGTH;
  const bool is_right = ball_chara && ball_chara->GetGoalDir_X(1.0f) > 0.0f;
  // A scale of 0.9 gives x = 945 for a player attacking to the right and 1050 - 945 = 105 for one
  // attacking to the left. A null player counts as attacking left.
  _start_pos = {is_right ? x : PITCH_LENGTH - x, is_bottom ? TOUCH_LINE_BOTTOM : 0.0f};
}

Chara* EventNode_BallSideOut::GetPlassChara(const Chara& chara) const {
  EventPitch& pitch = GetPitch();
  const engine::Vec2 p = chara.GetPos();
  return pitch.GetFind_NearChara_Pos(p.x, p.y, !chara.IsEnemy(),
                                     {pitch.GetTargetTeamKeeper(chara)});
}

void EventNode_BallSideOut::OnPlayEncountDemo() {
  if (!_ball_chara) return;
  // Has to come before GetPlassChara, which looks for the taker nearest to this player's current
  // position.
  _ball_chara->SetPos(_start_pos);
  CreateAddDemo(_is_bottom ? "ball_out_bottom" : "ball_out_top", !IsDemoRev(*_ball_chara));
  CreateAddDemo("throw_in_begin", false);
  if (EventActionCombo* combo = GetActionCombo()) combo->UpdateActionComboResetCheck(nullptr);
  PushMemberChangeIfReserved(_ball_chara);
  Chara* taker = GetPlassChara(*_ball_chara);
  PushFollowUp(std::make_unique<EventNode_ThrowIn>(GetPitch(), _start_pos.x, _start_pos.y, taker),
               _ball_chara, {});
}

}  // namespace LeagueGame2
