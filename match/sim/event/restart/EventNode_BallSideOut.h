#pragma once

// The ball punched over a side line: it leaves near the goal the last player attacks, and the
// other side throws it in.

#include "engine/math/Math.h"
#include "match/sim/event/shoot/SetPieceEvent.h"

namespace LeagueGame2 {

// Owner the player who last played the ball.
class EventNode_BallSideOut : public SetPieceEvent {
 public:
  // x_line_scale: where along the side line, as a share of the pitch length.
  EventNode_BallSideOut(EventPitch& pitch, bool is_bottom, float x_line_scale, Chara* ball_chara);
  const char* GetKindName() const override { return "EventNode_BallSideOut"; }
  engine::Vec2 GetStartPos() const { return _start_pos; }
  // The other side's player nearest the player, keeper left out.
  Chara* GetPlassChara(const Chara& chara) const;

 protected:
  void OnPlayEncountDemo() override;

 private:
  Chara* _ball_chara;
  bool _is_bottom;
  engine::Vec2 _start_pos;
};

}  // namespace LeagueGame2
